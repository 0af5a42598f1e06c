/*
 * Loads and saves the "skin" record by walking a list of keys and feature handlers. The walking is
 * done in SkinSet, while SkinData and NewBornSkinData supply the list through Members() and add
 * one handler each. Changes of expression bypass the list and go straight to eyes, eyebrows and
 * mouth.
 */
#include "characters/skin_data.h"

#include "engine/scene/schema.h"
#include "palettes/expressions/animation_asset_manager.h"

namespace zorpa {

// Lives in SkinSet because a subclass may not form pointers such as &SkinSet::hairHandler to
// protected members. Being defined here, it can be used only by the classes described below.
template <class Set>
void SkinSet::DescribeFeatures(engine::Schema<Set>& schema) {
  schema.Field("hairHandler", &SkinSet::hairHandler)
      .Field("bodyColorHandler", &SkinSet::bodyColorHandler)
      .Field("mouthHandler", &SkinSet::mouthHandler)
      .Field("eyeHandler", &SkinSet::eyeHandler)
      .Field("noseHandler", &SkinSet::noseHandler)
      .Field("eyebrowHandler", &SkinSet::eyebrowHandler)
      .Field("faceHandler", &SkinSet::faceHandler)
      .Field("earHandler", &SkinSet::earHandler)
      .Field("tailHandler", &SkinSet::tailHandler)
      .Field("hornHandler", &SkinSet::hornHandler);
}

void SkinSet::Init() {
  eyeHandler.Init();
  mouthHandler.Init();
  eyebrowHandler.Init();
}

void SkinSet::FromJSON(const Json& node) {
  if (!node.IsObject()) return;
  for (const auto& [key, handler] : Members()) {
    // A feature that the figure lacks is passed over, even if the record has an entry for it.
    if (handler) handler->FromJSON(node[key]);
  }
}

Json SkinSet::ToJSON() {
  Json node = Json::Object();
  // The key of a lacking feature is still written, with an empty value: a character without a tail
  // has a "tailHandler" entry too.
  for (const auto& [key, handler] : Members()) node.Set(key, handler ? handler->ToJSON() : Json{});
  return node;
}

void SkinSet::ChangeExpressionSprites(const AnimationInfo& info) {
  eyeHandler.ApplyExpressionSprites(info.eyeSpriteGuid);
  eyebrowHandler.ApplyExpressionSprites(info.eyebrowSpriteGuid);
  mouthHandler.ApplyExpressionSprites(info.mouthSpriteGuid);
}

void SkinData::Describe(engine::Schema<SkinData>& schema) {
  DescribeFeatures(schema);
  schema.Field("beardHandler", &SkinData::beardHandler);
}

// The pointers lead into this object and the list is built anew on each call, so it reflects which
// optional features exist at that moment. The keys are those of saved records, and renaming one
// would lose its entry in older saves.
std::vector<SkinSet::Member> SkinData::Members() {
  return {
      {"hairHandler", &hairHandler},           {"bodyColorHandler", &bodyColorHandler},
      {"mouthHandler", &mouthHandler},         {"eyeHandler", &eyeHandler},
      {"noseHandler", &noseHandler},           {"eyebrowHandler", &eyebrowHandler},
      {"beardHandler", &beardHandler},         {"faceHandler", IfPresent(faceHandler)},
      {"earHandler", IfPresent(earHandler)},   {"tailHandler", IfPresent(tailHandler)},
      {"hornHandler", IfPresent(hornHandler)},
  };
}

void NewBornSkinData::Describe(engine::Schema<NewBornSkinData>& schema) {
  DescribeFeatures(schema);
  schema.Field("bodyWearHandler", &NewBornSkinData::bodyWearHandler);
}

// The body is saved as "bodyHandler" although its schema field is "bodyWearHandler"; the two names
// serve different data and can't be unified without breaking one of them.
std::vector<SkinSet::Member> NewBornSkinData::Members() {
  return {
      {"hairHandler", &hairHandler},
      {"bodyColorHandler", &bodyColorHandler},
      {"faceHandler", IfPresent(faceHandler)},
      {"mouthHandler", &mouthHandler},
      {"eyeHandler", &eyeHandler},
      {"earHandler", IfPresent(earHandler)},
      {"noseHandler", &noseHandler},
      {"eyebrowHandler", &eyebrowHandler},
      {"bodyHandler", &bodyWearHandler},
      {"tailHandler", IfPresent(tailHandler)},
      {"hornHandler", IfPresent(hornHandler)},
  };
}

}  // namespace zorpa

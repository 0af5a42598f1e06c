/*
 * Applies a saved appearance record to sprite renderers, one handler for each feature. `FromJSON`
 * stores the record and passes the stored copy to the feature's `Show`, which gets sprites and
 * colours through `Look` and sets them on the renderers. A sprite that can't be loaded mostly
 * leaves the old picture in place, but a tail or horn becomes empty. Features that expressions can
 * replace also remember their own sprite, so that it can come back later.
 */
#include "characters/skin_handlers.h"

#include "characters/creator/wearable_asset.h"
#include "characters/look.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"

namespace zorpa {
namespace {

// What a feature turns when its saved colour can't be read.
constexpr Color kUnreadableHair{1, 0, 0, 1};
constexpr Color kUnreadableGrey{0.5f, 0.5f, 0.5f, 1};

// The result tells whether a sprite was really set. `ShowOwn` relies on it before it remembers the
// sprite, and the beard before it switches its node on.
bool ShowSprite(Ref<engine::SpriteRenderer> renderer, const Json& guid) {
  const Ref<engine::Sprite> sprite = Look::LoadSprite(guid.AsString());
  if (!renderer || !sprite) return false;
  renderer->SetSprite(sprite);
  return true;
}

// Differs from `ShowSprite` in passing on a failed load: a null `guid` keeps the picture, while
// one that loads nothing sets an empty sprite.
void ShowOrRemove(Ref<engine::SpriteRenderer> renderer, const Json& guid) {
  if (renderer && !guid.IsNull()) renderer->SetSprite(Look::LoadSprite(guid.AsString()));
}

void Tint(Ref<engine::SpriteRenderer> renderer, const Json& node,
          std::optional<Color> unreadable = {}) {
  // A missing colour returns here, before the fallback, so `unreadable` counts only for a colour
  // that is present but can't be parsed.
  if (!renderer || node["color"].IsNull()) return;
  const std::optional<Color> color = Look::ParseColor(node["color"]);
  if (color || unreadable) renderer->SetColor(color ? *color : *unreadable);
}

}  // namespace

void SkinHandler::FromJSON(const Json& node) {
  customizedData = node;
  Show(customizedData);
}

// Call this while no expression is showing, or the expression's sprite is taken as the character's
// own.
void ExpressiveHandler::Init() { ownSprite = renderer->GetSprite(); }

void ExpressiveHandler::ApplyExpressionSprites(std::string_view guid) {
  const Ref<engine::Sprite> sprite = Look::LoadSprite(guid);
  // `ownSprite` isn't changed here, so after several expressions in a row an empty GUID lookup
  // still leads back to the character's own sprite.
  renderer->SetSprite(sprite ? sprite : ownSprite);
}

void ExpressiveHandler::ShowOwn(const Json& guid) {
  if (ShowSprite(renderer, guid)) ownSprite = renderer->GetSprite();
}

void EyeHandler::Describe(engine::Schema<EyeHandler>& schema) {
  schema.Field("eyeBall", &EyeHandler::renderer);
}

void EyeHandler::Show(const Json& node) { ShowOwn(node["eyeBall"]); }

void EyebrowHandler::Describe(engine::Schema<EyebrowHandler>& schema) {
  schema.Field("eyebrow", &EyebrowHandler::renderer);
}

void EyebrowHandler::Show(const Json& node) {
  ShowOwn(node["eyebrow"]);
  Tint(renderer, node);
}

void MouthHandler::Describe(engine::Schema<MouthHandler>& schema) {
  schema.Field("mouth", &MouthHandler::renderer);
}

void MouthHandler::Show(const Json& node) { ShowOwn(node["mouth"]); }

void HairHandler::Describe(engine::Schema<HairHandler>& schema) {
  schema.Field("hairWear", &HairHandler::hairWear)
      .Field("hairWearBack", &HairHandler::hairWearBack);
}

void HairHandler::Show(const Json& node) {
  ShowSprite(hairWearBack, node["backHair"]);
  ShowSprite(hairWear, node["foreHair"]);
  Tint(hairWearBack, node);
  // With an unreadable colour the back hair keeps its colour, while this one turns to (1, 0, 0,
  // 1).
  Tint(hairWear, node, kUnreadableHair);
}

void BodyColorHandler::Describe(engine::Schema<BodyColorHandler>& schema) {
  schema.Field("allSkin", &BodyColorHandler::allSkin);
}

void BodyColorHandler::Show(const Json& node) {
  // Parses the whole record, not just its "color" as `Tint` does. Without a result no renderer is
  // touched.
  const std::optional<Color> color = Look::ParseSkinColor(node);
  if (!color) return;
  for (const Renderer& skin : allSkin) skin->SetColor(*color);
}

void NoseHandler::Describe(engine::Schema<NoseHandler>& schema) {
  schema.Field("nose", &NoseHandler::nose);
}

void NoseHandler::Show(const Json& node) {
  ShowSprite(nose, node["nose"]);
  Tint(nose, node, kUnreadableGrey);
}

void BeardHandler::Describe(engine::Schema<BeardHandler>& schema) {
  schema.Field("beard", &BeardHandler::beard);
}

void BeardHandler::Show(const Json& node) {
  // The node is switched on only once a sprite has loaded, so a record without a usable beard
  // doesn't reveal an inactive one.
  if (ShowSprite(beard, node["beard"])) beard->GetNode()->SetActive(true);
  Tint(beard, node, kUnreadableGrey);
}

void FaceHandler::Describe(engine::Schema<FaceHandler>& schema) {
  schema.Field("face", &FaceHandler::face);
}

void FaceHandler::Show(const Json& node) {
  ShowSprite(face, node["face"]);
  Tint(face, node);
}

void EarHandler::Describe(engine::Schema<EarHandler>& schema) {
  schema.Field("lEar", &EarHandler::lEar).Field("rEar", &EarHandler::rEar);
}

void EarHandler::Show(const Json& node) {
  for (const Renderer& ear : {lEar, rEar}) {
    ShowSprite(ear, node["ear"]);
    Tint(ear, node);
  }
}

void TailHandler::Describe(engine::Schema<TailHandler>& schema) {
  schema.Field("tail", &TailHandler::tail);
}

void TailHandler::Show(const Json& node) { ShowOrRemove(tail, node["tail"]); }

void HornHandler::Describe(engine::Schema<HornHandler>& schema) {
  schema.Field("horn", &HornHandler::horn);
}

void HornHandler::Show(const Json& node) { ShowOrRemove(horn, node["horn"]); }

void NewBornBodyHandler::Describe(engine::Schema<NewBornBodyHandler>& schema) {
  schema.Field("body", &NewBornBodyHandler::body);
}

void NewBornBodyHandler::Apply(const NewBornBodyAsset& bodyAsset) {
  // Goes into the stored record first, so that `ToJSON` saves the new body, and then takes the
  // same path as a loaded record.
  customizedData.Set("body", bodyAsset.bodyGuid);
  Show(customizedData);
}

void NewBornBodyHandler::Show(const Json& node) { ShowSprite(body, node["body"]); }

}  // namespace zorpa

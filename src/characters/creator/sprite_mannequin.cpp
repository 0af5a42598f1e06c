/*
 * Keeps a character's design in sprite parts and converts it to and from JSON. Choices arrive
 * singly from ApplyWearableAsset and ApplyColorAsset, in bulk from ApplyRandomAssets, or from a
 * saved design through SetCustomizableData, and end up in the parts, from which the JSON is later
 * built. The hair and skin colours are also held in fields, which Init fills from the renderers,
 * so it must run after the look is loaded. The applied colours of the asset classes are shared by
 * all figures and follow the one being edited.
 */
#include "characters/creator/sprite_mannequin.h"

#include "characters/look.h"
#include "engine/core/enum_names.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "services/analytics_manager.h"

namespace zorpa {
namespace {

/// The tones after these can be chosen but are never drawn.
constexpr int kRandomSkinTones = 30;

/// False when the figure has no such part.
template <class Item>
bool ShowOn(MannequinPart& part, const WearableAsset& asset, std::string Item::*spriteGuid) {
  // The cast throws std::bad_cast when the asset's class does not match the category, but it is
  // only tried when the part exists.
  if (part) part.Show(dynamic_cast<const Item&>(asset).*spriteGuid);
  return static_cast<bool>(part);
}

}  // namespace

void SpriteMannequin::Describe(engine::Schema<SpriteMannequin>& schema) {
  using Self = SpriteMannequin;
  schema.Field("headWear", &Self::headWear)
      .Field("backHair", &Self::backHair)
      .Field("frontHair", &Self::frontHair)
      .Field("eyeBallSwitchable", &Self::eyeBallSwitchable)
      .Field("faceSwitchable", &Self::faceSwitchable)
      .Field("mouthSwitchable", &Self::mouthSwitchable)
      .Field("noseSwitchable", &Self::noseSwitchable)
      .Field("eyebrowSwitchable", &Self::eyebrowSwitchable)
      .Field("skinRenderers", &Self::skinRenderers);
}

void SpriteMannequin::Init() {
  hairColor = frontHair.GetColor();
  // `at` throws if content lists no skin renderer, so each figure needs at least one.
  skinColor = skinRenderers.at(0)->GetColor();
}

bool SpriteMannequin::ApplyWearableAsset(const WearableAsset& item, Category itemType) {
  switch (itemType) {
    case Category::Face:
      return ShowOn(faceSwitchable, item, &FaceAsset::faceGuid);
    case Category::Eyes:
      return ShowOn(eyeBallSwitchable, item, &EyeAsset::eyeBallGuid);
    case Category::Eyebrows:
      return ShowOn(eyebrowSwitchable, item, &EyebrowsAsset::eyebrowGuid);
    case Category::Mouth:
      return ShowOn(mouthSwitchable, item, &MouthAsset::mouthGuid);
    case Category::Nose:
      return ShowOn(noseSwitchable, item, &NoseAsset::noseGuid);
    case Category::Beard:
      return ShowOn(beardSwitchable, item, &BeardAsset::beardGuid);
    case Category::Horn:
      return ShowOn(hornSwitchable, item, &HornAsset::hornGuid);
    case Category::Tail:
      return ShowOn(tailSwitchable, item, &TailAsset::tailGuid);
    case Category::NewBornBody:
      return ShowOn(bodySwitchable, item, &NewBornBodyAsset::bodyGuid);
    case Category::Ear:
      // The right ear is tried only if there is a left one, and the answer is true only when both
      // exist.
      return ShowOn(lEarSwitchable, item, &EarAsset::earGuid) &&
             ShowOn(rEarSwitchable, item, &EarAsset::earGuid);
    case Category::Hair:
      ApplyHair(dynamic_cast<const HairAsset&>(item));
      return true;
    case Category::HeadWear:
      headWear.ShowItem(dynamic_cast<const HeadWearAsset&>(item).headWearGuid);
      return true;
    default:
      return false;
  }
}

void SpriteMannequin::ApplyHair(const HairAsset& hair) {
  // A style that may not be recoloured is tinted white, which leaves its sprite's own colours
  // alone. hairColor is not changed, so after red hair and then such a style, the next editable
  // style is red again.
  TintHair(hair.canEditColor ? hairColor : engine::kWhite);
  backHair.Show(hair.backHairGuid);
  frontHair.Show(hair.foreHairGuid);
}

void SpriteMannequin::TintHair(Color color) {
  backHair.Tint(color);
  frontHair.Tint(color);
}

bool SpriteMannequin::ApplyColorAsset(const WearableAsset& wearableAsset, Category itemType) {
  const Color color = dynamic_cast<const ColorAsset&>(wearableAsset).color;
  // The shared colours change only after the figure has accepted the colour. Skin tones are
  // accepted too, but have no shared colour to update.
  if (!ApplyColor(color, itemType)) return false;
  if (itemType == Category::Eyebrows) EyebrowsAsset::appliedColor() = color;
  if (itemType == Category::Hair) HairAsset::appliedColor() = color;
  if (itemType == Category::Beard) BeardAsset::appliedColor() = color;
  return true;
}

// Eyebrows and hair are tinted without a test, so every figure must have them. A beard colour on a
// figure without a beard falls through to the final branch and gives false.
bool SpriteMannequin::ApplyColor(Color color, Category category) {
  if (category == Category::Eyebrows) {
    eyebrowSwitchable.Tint(color);
  } else if (category == Category::Hair) {
    hairColor = color;
    TintHair(color);
  } else if (category == Category::Beard && beardSwitchable) {
    beardSwitchable.Tint(color);
  } else if (category == Category::SkinTone) {
    skinColor = color;
    for (const auto& skin : skinRenderers) skin->SetColor(color);
  } else {
    return false;
  }
  return true;
}

// Needed whenever another figure comes on stage, because the shared colours still hold those of
// the one before.
void SpriteMannequin::UpdateWearableAssetColor() {
  HairAsset::appliedColor() = frontHair.GetColor();
  EyebrowsAsset::appliedColor() = eyebrowSwitchable.GetColor();
  if (beardSwitchable) BeardAsset::appliedColor() = beardSwitchable.GetColor();
}

void SpriteMannequin::ApplyRandomAssets(const CCAssetManagerBase& ccAssetManager) {
  // Items come before colours, because ApplyHair tints the hair with the colour of the old look
  // and the drawn colour must win.
  ApplyRandomItems(ccAssetManager);
  for (const Category category : {Category::Eyebrows, Category::Hair, Category::Beard}) {
    const ColorAsset* drawn = ccAssetManager.GetRandomColorAsset(category);
    // ApplyColor leaves the shared colours as they were, so they match this figure only after
    // UpdateWearableAssetColor.
    if (drawn) ApplyColor(drawn->color, category);
  }
  const auto* tone = ccAssetManager.GetRandomColorAsset(Category::SkinTone, 0, kRandomSkinTones);
  if (tone) ApplyColor(tone->color, Category::SkinTone);
}

void SpriteMannequin::Draw(const CCAssetManagerBase& catalogue,
                           std::initializer_list<Category> categories) {
  for (const Category category : categories) {
    const WearableAsset* item = catalogue.GetRandomWearableAsset(category);
    // A category with nothing to draw keeps its present look, and one that the figure lacks is
    // refused without effect.
    if (item) ApplyWearableAsset(*item, category);
  }
}

void SpriteMannequin::DrawOrLeaveOff(const CCAssetManagerBase& catalogue, Category category) {
  const WearableAsset* item = catalogue.GetRandomWearableAsset(category, true);
  if (item) ApplyWearableAsset(*item, category);
}

CustomizableData SpriteMannequin::GetCustomizableData() {
  // The first call on a figure without a GUID makes one and keeps it, so that later calls name the
  // same design.
  if (CustomizedGuid.empty()) {
    CustomizedGuid = CustomAssetManager::NewGuid(CustomAssetManager::CustomCharacterPath);
  }
  // The template's GUID is returned beside the JSON, whereas SetCustomizableData looks for it
  // inside its node, under "PrefabGuid".
  return {templateGuid, CustomizedGuid,
          Json::Object({{"wearables", GetWearablesJsonData()},
                        {"skin", GetSkinJsonData()},
                        {"MannequinGuid", mannequinGuid}})};
}

void SpriteMannequin::SetCustomizableData(const std::string& guid, const Json& node) {
  templateGuid = node["PrefabGuid"].AsString();
  mannequinGuid = node["MannequinGuid"].AsString();
  CustomizedGuid = guid;
  SetWearablesJsonData(node["wearables"]);
  SetSkinJsonData(node["skin"]);
}

Json SpriteMannequin::GetWearablesJsonData() const {
  return Json::Object({{"headWear", headWear.Record("guid")}});
}

void SpriteMannequin::SetWearablesJsonData(const Json& node) {
  // Unlike the parts that go through Restore, headwear is set even when the entry is missing,
  // which leaves the head bare.
  headWear.ShowItem(node["headWear"]["guid"].AsString());
}

// The keys must match those in SetSkinJsonData. Optional parts get an entry only if this figure
// has a renderer for them.
Json SpriteMannequin::GetSkinJsonData() const {
  Json skin = Json::Object({
      {"hairHandler", Json::Object({{"backHair", GuidOrNull(backHair.guid)},
                                    {"foreHair", GuidOrNull(frontHair.guid)},
                                    {"color", frontHair.GetColor().Hex()}})},
      {"eyeHandler", Json::Object({{"eyeBall", GuidOrNull(eyeBallSwitchable.guid)}})},
      {"mouthHandler", mouthSwitchable.Record("mouth")},
      {"noseHandler", noseSwitchable.Record("nose")},
      {"faceHandler", FaceRecord()},
  });
  // Both ears are given the same item, so the left one stands for the pair and SetSkinJsonData
  // restores both from it.
  if (lEarSwitchable) skin.Set("earHandler", lEarSwitchable.Record("ear"));
  if (hornSwitchable) skin.Set("hornHandler", hornSwitchable.Record("horn"));
  if (tailSwitchable) skin.Set("tailHandler", tailSwitchable.Record("tail"));
  skin.Set("eyebrowHandler", eyebrowSwitchable.ColoredRecord("eyebrow"));
  if (beardSwitchable) skin.Set("beardHandler", beardSwitchable.ColoredRecord("beard"));
  // Comes from the field, not from a renderer, since a part may carry a tint of its own.
  skin.Set("bodyColorHandler", Json::Object({{"color", skinColor.Hex()}}));
  if (bodySwitchable) skin.Set("bodyHandler", bodySwitchable.Record("body"));
  return skin;
}

void SpriteMannequin::ApplySkinColor(const Json& entry) {
  // Without a readable tone the figure keeps the skin of its template.
  if (const auto tone = Look::ParseSkinColor(entry)) ApplyColor(*tone, Category::SkinTone);
}

void SpriteMannequin::SetSkinJsonData(const Json& node) {
  // The skin first, as in rooms, so that an animal's face keeps a colour of its own.
  ApplySkinColor(node["bodyColorHandler"]);
  mouthSwitchable.Restore(node["mouthHandler"], "mouth");
  noseSwitchable.Restore(node["noseHandler"], "nose");
  eyebrowSwitchable.Restore(node["eyebrowHandler"], "eyebrow");
  beardSwitchable.Restore(node["beardHandler"], "beard");
  faceSwitchable.Restore(node["faceHandler"], "face");
  eyeBallSwitchable.Restore(node["eyeHandler"], "eyeBall");
  lEarSwitchable.Restore(node["earHandler"], "ear");
  rEarSwitchable.Restore(node["earHandler"], "ear");
  hornSwitchable.Restore(node["hornHandler"], "horn");
  tailSwitchable.Restore(node["tailHandler"], "tail");
  // Both halves read the same "color" entry and so stay alike. The tint reaches only the renderers
  // here; hairColor follows when Init runs.
  backHair.Restore(node["hairHandler"], "backHair");
  frontHair.Restore(node["hairHandler"], "foreHair");
  bodySwitchable.Restore(node["bodyHandler"], "body");
}

void SpriteMannequin::ResetCharacter() { CustomAssetManager::DestroyCustomizable(CustomizedGuid); }

void SpriteMannequin::Report(std::string_view parameter, std::string_view value) const {
  AnalyticsManager::Builder(EventName::CharacterCreator)
      .Add(parameter, fmt::format("{}_{}", value, engine::EnumName(characterType)))
      .Send();
}

void SpriteMannequin::Report(std::string_view parameter, const MannequinPart& part) const {
  // A part that shows nothing sends no event. The inner call passes a string and so reaches the
  // overload above, not this one.
  if (const std::string name = part.SpriteName(); !name.empty()) Report(parameter, name);
}

void SpriteMannequin::ReportWithColor(std::string_view parameter, const MannequinPart& part) const {
  const std::string name = part.SpriteName();
  // The colour goes between the sprite's name and the type that Report appends.
  if (!name.empty()) Report(parameter, name + "_" + AnalyticsManager::ColorText(part.GetColor()));
}

}  // namespace zorpa

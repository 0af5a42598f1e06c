/*
 * Dresses a mannequin and keeps two things in step: the sprites on its parts and a JSON record of
 * its clothes. A chosen item reaches ApplyWearableAsset, which splits it into pieces, and
 * WearPiece writes each piece to the record and shows it. Saving writes that record to a body-wear
 * file of its own, while the wearables data names only the GUIDs of that file, the shoes and the
 * eyewear. Loading goes the other way, from those GUIDs back through WearPiece. The animal variant
 * reuses all this and changes only the face colour and the random draw.
 */
#include "characters/creator/character_mannequin.h"

#include <algorithm>

#include "app/asset_loader.h"
#include "app/storage.h"
#include "characters/look.h"
#include "characters/wearables.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "services/analytics_manager.h"

namespace zorpa {
namespace {

/// The name comes from a saved file, and is later overwritten and deleted.
bool IsBodyWearFile(std::string_view guid) {
  return guid.starts_with(CustomAssetManager::CustomBodyWearPath) &&
         CustomAssetManager::IsCustomGuid(guid);
}

// An empty GUID gives a null record. A GUID "abc" gives {"guid": "abc"}, the shape
// SetWearablesJsonData reads back.
Json WornRecord(const std::string& guid) {
  return guid.empty() ? Json{} : Json::Object({{"guid", guid}});
}

}  // namespace

// The keys are also the field names in saved body-wear files, so renaming one loses that piece in
// designs already saved. WearPiece looks a key up here without checking the result, so a key
// passed to it must stand in this table.
const std::array<CharacterMannequin::Piece, 7> CharacterMannequin::kPieces = {{
    {"RHand", &CharacterMannequin::rHandSwitchable},
    {"LHand", &CharacterMannequin::lHandSwitchable},
    {"shirt", &CharacterMannequin::shirtSwitchable},
    {"Lower", &CharacterMannequin::lowerBodySwitchable},
    {"RLeg", &CharacterMannequin::rLegSwitchable},
    {"LLeg", &CharacterMannequin::lLegSwitchable},
    {"Drape", &CharacterMannequin::drapeSwitchable},
}};

void CharacterMannequin::Describe(engine::Schema<CharacterMannequin>& schema) {
  using Self = CharacterMannequin;
  schema.Field("rHandSwitchable", &Self::rHandSwitchable)
      .Field("lHandSwitchable", &Self::lHandSwitchable)
      .Field("shirtSwitchable", &Self::shirtSwitchable)
      .Field("lowerBodySwitchable", &Self::lowerBodySwitchable)
      .Field("drapeSwitchable", &Self::drapeSwitchable)
      .Field("rLegSwitchable", &Self::rLegSwitchable)
      .Field("lLegSwitchable", &Self::lLegSwitchable)
      .Field("lShoe", &Self::lShoe)
      .Field("rShoe", &Self::rShoe)
      .Field("eyeWear", &Self::eyeWear)
      .Field("beardSwitchable", &Self::beardSwitchable);
}

template <class Item>
void CharacterMannequin::WearTop(const Item& item) {
  WearPiece("RHand", item.rightHandGuid);
  WearPiece("LHand", item.leftHandGuid);
  WearPiece("shirt", item.shirtGuid);
  // No part shows the folded GUID; it lives only in the record. It is set even when empty, unlike
  // the pieces, so a new top never keeps the folded GUID of the last one.
  BodyWearCustomizedData().Set("folded", item.foldedGuid);
}

template <class Item>
void CharacterMannequin::WearTrousers(const Item& item) {
  WearPiece("RLeg", item.rightLegGuid);
  WearPiece("LLeg", item.leftLegGuid);
  WearPiece("Lower", item.lowerBodyGuid);
}

// The category must match the item's class: the casts are to references, so a mismatch throws
// std::bad_cast. Categories not listed go to the base class.
bool CharacterMannequin::ApplyWearableAsset(const WearableAsset& item, Category itemType) {
  switch (itemType) {
    case Category::Shirt:
      WearTop(dynamic_cast<const ShirtAsset&>(item));
      return true;
    case Category::Pant:
      WearTrousers(dynamic_cast<const PantAsset&>(item));
      // Trousers and skirt replace each other: trousers put kNone on the drape, and WearSkirt puts
      // kNone on both legs and the lower body.
      WearPiece("Drape", Look::kNone);
      return true;
    case Category::Dress:
      WearDress(dynamic_cast<const DressUpAsset&>(item));
      return true;
    case Category::Drapery:
      WearSkirt(dynamic_cast<const DrapeAsset&>(item));
      return true;
    case Category::Shoes:
      WearShoes(dynamic_cast<const FootWearAsset&>(item));
      return true;
    case Category::EyeWear:
      eyeWear.ShowItem(dynamic_cast<const EyeWearAsset&>(item).eyeWearGuid);
      return true;
    default:
      return SpriteMannequin::ApplyWearableAsset(item, itemType);
  }
}

void CharacterMannequin::WearSkirt(const DrapeAsset& skirt) {
  WearPiece("Drape", skirt.drapeGuid);
  for (const char* key : {"RLeg", "LLeg", "Lower"}) WearPiece(key, Look::kNone);
}

void CharacterMannequin::WearDress(const DressUpAsset& dress) {
  WearTop(dress);
  WearTrousers(dress);
  WearPiece("Drape", dress.drapeGuid);
  bodyWearParameterValue = dress.assetName;
}

// Shoes are not in kPieces and so not in the body-wear file. The GUID of the pair is kept because
// ApplyFootWear reloads both feet from that one value.
void CharacterMannequin::WearShoes(const FootWearAsset& shoes) {
  lShoe.Show(shoes.leftFootGuid);
  rShoe.Show(shoes.rightFootGuid);
  footWearGuid = shoes.footWearGuid;
}

void CharacterMannequin::WearPiece(std::string_view key, std::string_view guid) {
  if (guid.empty()) return;
  // Record and part change together, so a save holds what is shown. WearPiece("Drape", g) stores g
  // under "Drape" and shows g on drapeSwitchable.
  BodyWearCustomizedData().Set(key, guid);
  (this->*std::ranges::find(kPieces, key, &Piece::key)->part).Show(std::string(guid));
}

void CharacterMannequin::ApplyRandomItems(const CCAssetManagerBase& catalogue) {
  using enum CCItemCategoryType;
  // A dress brings its own top, legs and drape, so shirts, trousers and skirts are not drawn as
  // well.
  Draw(catalogue, {Eyes, Eyebrows, Hair, Mouth, Nose, Dress, Shoes});
  DrawOrLeaveOff(catalogue, HeadWear);
  DrawOrLeaveOff(catalogue, EyeWear);
  if (characterType == zorpa::CharacterType::Adult) DrawOrLeaveOff(catalogue, Beard);
}

void CharacterMannequin::SetMannequinData(const CCAssetManagerBase& ccAssetManager) {
  SpriteMannequin::SetMannequinData(ccAssetManager);
  // Fills in the catalogue's base clothes only when no template is set, so one that ApplyBodyWear
  // took from a saved design stays.
  if (bodyWearTemplateGuid.empty()) bodyWearTemplateGuid = ccAssetManager.baseBodyWearGuid;
}

const std::string& CharacterMannequin::BodyWearPreferredGuid() const {
  return bodyWearCustomizedGuid.empty() ? bodyWearTemplateGuid : bodyWearCustomizedGuid;
}

// Starts the record on first use. Later calls return it as it is, so a change of preferred GUID
// has to be written into it separately, as SaveCustomBodyWear does.
Json& CharacterMannequin::BodyWearCustomizedData() {
  if (bodyWearCustomizedData.IsNull()) {
    bodyWearCustomizedData.Set("PreferredGuid", BodyWearPreferredGuid());
  }
  return bodyWearCustomizedData;
}

CustomizableData CharacterMannequin::GetCustomizableData() {
  // Must come first: it may give the clothes their file GUID, which GetWearablesJsonData writes
  // under "bodyWear". Before that, BodyWearPreferredGuid still answers with the template.
  SaveCustomBodyWear();
  return SpriteMannequin::GetCustomizableData();
}

void CharacterMannequin::SaveCustomBodyWear() {
  // Only the first save makes a GUID; later saves overwrite the same file.
  if (bodyWearCustomizedGuid.empty()) {
    bodyWearCustomizedGuid = CustomAssetManager::NewGuid(CustomAssetManager::CustomBodyWearPath);
    BodyWearCustomizedData().Set("PreferredGuid", bodyWearCustomizedGuid);
  }
  // Lets ApplyBodyWear restore the template. The call also starts the record if there is none, so
  // the Dump below has one to write.
  BodyWearCustomizedData().Set("PrefabGuid", bodyWearTemplateGuid);
  StorageManager::TryWrite(bodyWearCustomizedGuid, bodyWearCustomizedData.Dump());
}

Json CharacterMannequin::GetWearablesJsonData() const {
  return SpriteMannequin::GetWearablesJsonData()
      .Set("eyeWear", WornRecord(eyeWear.guid))
      .Set("footWear", WornRecord(footWearGuid))
      .Set("bodyWear", WornRecord(BodyWearPreferredGuid()));
}

void CharacterMannequin::SetWearablesJsonData(const Json& node) {
  SpriteMannequin::SetWearablesJsonData(node);
  eyeWear.ShowItem(node["eyeWear"]["guid"].AsString());
  ApplyFootWear(node["footWear"]);
  ApplyBodyWear(node["bodyWear"]);
}

void CharacterMannequin::ApplyFootWear(const Json& entry) {
  const Ref<FootWear> shoes = AssetLoader::LoadShipped<FootWear>(entry["guid"].AsString());
  // If the pair cannot be loaded, the shoes and their GUID stay as they were.
  if (!shoes) return;
  lShoe.renderer->SetSprite(shoes->LFoot->GetSprite());
  rShoe.renderer->SetSprite(shoes->RFoot->GetSprite());
  footWearGuid = shoes->PrefabGuid();
}

void CharacterMannequin::ApplyBodyWear(const Json& entry) {
  const std::string file = entry["guid"].AsString();
  if (!IsBodyWearFile(file)) return;
  const std::optional<Json> clothes = Json::Parse(StorageManager::ReadNow(file, ""));
  // A file that does not parse changes neither the clothes nor the two GUIDs.
  if (!clothes) return;
  bodyWearTemplateGuid = (*clothes)["PrefabGuid"].AsString();
  // Set before any piece is worn, because the first WearPiece may start the record, which copies
  // the preferred GUID at that moment.
  bodyWearCustomizedGuid = file;
  for (const Piece& piece : kPieces) WearPiece(piece.key, (*clothes)[piece.key].AsString());
  // Copied by hand, since kPieces has no part for it; otherwise the next save would lose it.
  if (clothes->Has("folded")) BodyWearCustomizedData().Set("folded", (*clothes)["folded"]);
}

void CharacterMannequin::ResetCharacter() {
  SpriteMannequin::ResetCharacter();
  CustomAssetManager::DestroyCustomizable(bodyWearCustomizedGuid);
}

void CharacterMannequin::SendAnalyticsEvents() {
  using namespace ParameterName;
  Report(Category_01, shirtSwitchable);
  Report(Category_02, lowerBodySwitchable);
  Report(Category_03, drapeSwitchable);
  Report(Category_04, bodyWearParameterValue);
  Report(Category_05, lShoe);
  Report(Category_06, headWear);
  Report(Category_07, eyeWear);
  Report(Category_08, AnalyticsManager::ColorText(faceSwitchable.GetColor()));
  Report(Category_09, eyeBallSwitchable);
  Report(Category_10, mouthSwitchable);
  ReportWithColor(Category_11, eyebrowSwitchable);
  Report(Category_12, noseSwitchable);
  ReportWithColor(Category_13, frontHair);
  ReportWithColor(Category_14, beardSwitchable);
}

void AnimalMannequin::Describe(engine::Schema<AnimalMannequin>& schema) {
  schema.Field("lEarSwitchable", &AnimalMannequin::lEarSwitchable)
      .Field("rEarSwitchable", &AnimalMannequin::rEarSwitchable)
      .Field("hornSwitchable", &AnimalMannequin::hornSwitchable)
      .Field("tailSwitchable", &AnimalMannequin::tailSwitchable);
}

bool AnimalMannequin::ApplyColorAsset(const WearableAsset& wearableAsset, Category itemType) {
  if (itemType != Category::Face)
    return CharacterMannequin::ApplyColorAsset(wearableAsset, itemType);
  // The tint goes on the face part itself, from which FaceRecord takes the colour to save.
  faceSwitchable.Tint(dynamic_cast<const ColorAsset&>(wearableAsset).color);
  return true;
}

// Replaces the parent's draw instead of adding to it: face, ears, horn and tail join in, and there
// is no beard.
void AnimalMannequin::ApplyRandomItems(const CCAssetManagerBase& catalogue) {
  using enum CCItemCategoryType;
  Draw(catalogue, {Face, Eyes, Eyebrows, Hair, Mouth, Nose, Ear, Horn, Tail, Dress, Shoes});
  DrawOrLeaveOff(catalogue, HeadWear);
  DrawOrLeaveOff(catalogue, EyeWear);
}

}  // namespace zorpa

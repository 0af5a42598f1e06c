/*
 * Collects the creator's items by category as flat lists of `WearableAsset` pointers, and draws
 * random picks from those lists. A manager asks each of its sets through `Gather`; a set answers
 * for the categories it knows and passes the rest to its base class, where an unknown one ends as
 * an empty list. The lists are built anew on each call, but their pointers lead straight into the
 * sets' vectors, so a list must not outlive a change to those vectors.
 */
#include "characters/creator/character_asset_manager.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"

namespace zorpa {
namespace {

using Category = CCItemCategoryType;

// Takes the vector by reference because the result points into it; a copy would leave the pointers
// dangling on return. The pointers keep the order of the items, and the concrete type can still be
// recovered from them by `dynamic_cast`.
template <class Item>
WearableList ConvertToWearableAsset(const std::vector<Item>& items) {
  WearableList list;
  // `item` has to be a reference here: the address of a by-value loop variable would be useless
  // after each pass.
  for (const Item& item : items) list.push_back(&item);
  return list;
}

// `listOf` points to a virtual method, so the call through it still reaches the override of each
// set's own class. Sets are appended in order and duplicates stay: with 3 shirts in the first set
// and 2 in the second, the second set's shirts get indices 3 and 4.
WearableList Gather(const std::vector<Ref<CharacterAssetDataBase>>& sets,
                    WearableList (CharacterAssetDataBase::*listOf)(Category) const,
                    Category itemType) {
  WearableList all;
  for (const auto& set : sets) {
    std::ranges::copy(((*set).*listOf)(itemType), std::back_inserter(all));
  }
  return all;
}

}  // namespace

void ItemCategory::Describe(engine::Schema<ItemCategory>& schema) {
  schema.Field("cellTemplate", &ItemCategory::cellTemplate)
      .Field("canEditColor", &ItemCategory::canEditColor)
      .Field("categoryIcon", &ItemCategory::categoryIcon)
      .Field("categoryType", &ItemCategory::categoryType);
}

void CharacterAssetDataBase::Describe(engine::Schema<CharacterAssetDataBase>& schema) {
  using Self = CharacterAssetDataBase;
  schema.Field("description", &Self::description)
      .Field("faceAssets", &Self::faceAssets)
      .Field("eyebrowsAssets", &Self::eyebrowsAssets)
      .Field("eyeAssets", &Self::eyeAssets)
      .Field("noseAssets", &Self::noseAssets)
      .Field("mouthAssets", &Self::mouthAssets)
      .Field("hairAssets", &Self::hairAssets)
      .Field("tailAssets", &Self::tailAssets)
      .Field("hornAssets", &Self::hornAssets)
      .Field("earAssets", &Self::earAssets)
      .Field("headWearAssets", &Self::headWearAssets)
      .Field("skinColorAssets", &Self::skinColorAssets)
      .Field("colorAssets", &Self::colorAssets);
}

// Answers for the categories that all sets share. An override handles its own categories first and
// calls this for the others.
WearableList CharacterAssetDataBase::GetWearableList(Category itemType) const {
  switch (itemType) {
    case Category::Face:
      return ConvertToWearableAsset(faceAssets);
    case Category::Eyes:
      return ConvertToWearableAsset(eyeAssets);
    case Category::Eyebrows:
      return ConvertToWearableAsset(eyebrowsAssets);
    case Category::Mouth:
      return ConvertToWearableAsset(mouthAssets);
    case Category::Nose:
      return ConvertToWearableAsset(noseAssets);
    case Category::Hair:
      return ConvertToWearableAsset(hairAssets);
    case Category::HeadWear:
      return ConvertToWearableAsset(headWearAssets);
    case Category::SkinTone:
      // Skin tones are colours that are offered as items too, so `GetColorsList` returns the same
      // entries for this category.
      return ConvertToWearableAsset(skinColorAssets);
    case Category::Tail:
      return ConvertToWearableAsset(tailAssets);
    case Category::Ear:
      return ConvertToWearableAsset(earAssets);
    case Category::Horn:
      return ConvertToWearableAsset(hornAssets);
    default:
      // A category that the set has no items for ends here, such as `Shirt` asked of a
      // `NewBornAssetData`. The empty list simply adds nothing in `Gather`.
      return {};
  }
}

// Hair and eyebrows share one palette, and skin tones have their own. Any other category gets an
// empty list, from which a random colour is null.
WearableList CharacterAssetDataBase::GetColorsList(Category itemType) const {
  if (itemType == Category::SkinTone) return ConvertToWearableAsset(skinColorAssets);
  const bool isHair = itemType == Category::Hair || itemType == Category::Eyebrows;
  return isHair ? ConvertToWearableAsset(colorAssets) : WearableList{};
}

void CharacterAssetData::Describe(engine::Schema<CharacterAssetData>& schema) {
  schema.Field("beardAssets", &CharacterAssetData::beardAssets)
      .Field("shirtAssets", &CharacterAssetData::shirtAssets)
      .Field("pantAssets", &CharacterAssetData::pantAssets)
      .Field("dressAssets", &CharacterAssetData::dressAssets)
      .Field("drapeAssets", &CharacterAssetData::drapeAssets)
      .Field("shoesAssets", &CharacterAssetData::shoesAssets)
      .Field("eyeWearAssets", &CharacterAssetData::eyeWearAssets);
}

WearableList CharacterAssetData::GetWearableList(Category itemType) const {
  switch (itemType) {
    case Category::Beard:
      return ConvertToWearableAsset(beardAssets);
    case Category::Shirt:
      return ConvertToWearableAsset(shirtAssets);
    case Category::Pant:
      return ConvertToWearableAsset(pantAssets);
    case Category::Dress:
      return ConvertToWearableAsset(dressAssets);
    case Category::Drapery:
      return ConvertToWearableAsset(drapeAssets);
    case Category::Shoes:
      return ConvertToWearableAsset(shoesAssets);
    case Category::EyeWear:
      return ConvertToWearableAsset(eyeWearAssets);
    default:
      return CharacterAssetDataBase::GetWearableList(itemType);
  }
}

WearableList CharacterAssetData::GetColorsList(Category itemType) const {
  // A face takes its colours from the skin tones. The base class has no colours for `Face`, so
  // only sets of this class add any.
  if (itemType == Category::Face) return ConvertToWearableAsset(skinColorAssets);
  if (itemType == Category::Beard) return ConvertToWearableAsset(colorAssets);
  return CharacterAssetDataBase::GetColorsList(itemType);
}

void NewBornAssetData::Describe(engine::Schema<NewBornAssetData>& schema) {
  schema.Field("bodyAssets", &NewBornAssetData::bodyAssets);
}

WearableList NewBornAssetData::GetWearableList(Category itemType) const {
  // Only the items differ from the base class; the colours of a newborn set come from the base
  // class unchanged.
  if (itemType == Category::NewBornBody) return ConvertToWearableAsset(bodyAssets);
  return CharacterAssetDataBase::GetWearableList(itemType);
}

void CCAssetManagerBase::Describe(engine::Schema<CCAssetManagerBase>& schema) {
  schema.Field("characterType", &CCAssetManagerBase::characterType)
      .Field("characterDisplayIcon", &CCAssetManagerBase::characterDisplayIcon)
      .Field("CCItemCategories", &CCAssetManagerBase::CCItemCategories)
      .Field("characterAssetsList", &CCAssetManagerBase::characterAssetsList)
      .Field("mannequinGuid", &CCAssetManagerBase::mannequinGuid)
      .Field("baseTemplateGuid", &CCAssetManagerBase::baseTemplateGuid)
      .Field("baseBodyWearGuid", &CCAssetManagerBase::baseBodyWearGuid);
}

// Clamps the half-open range to the list before drawing. With 5 entries, a range from 3 to the
// largest int becomes 3 to 5 and yields index 3 or 4; a range that starts at 7 is left empty and
// gives null.
const WearableAsset* CCAssetManagerBase::Pick(const WearableList& list, int from, int to) {
  from = std::max(from, 0);
  to = std::min(to, static_cast<int>(list.size()));
  return from < to ? list[engine::Random::Range(from, to)] : nullptr;
}

// With the flag set and 5 entries, the first comes up half of the time and the other four share
// the rest, an eighth each. Without it, each has a fifth.
const WearableAsset* CCAssetManagerBase::PickWearable(Category itemType,
                                                      bool sameProbabilityForNone) const {
  const WearableList list = GetAllWearableAssetsList(itemType);
  const int count = static_cast<int>(list.size());
  // A list with one entry must take this path: the split below would draw from the empty range 1
  // to 1 and return null half of the time. With no entries, `front()` would be undefined.
  if (!sameProbabilityForNone || count < 2) return Pick(list, 0, count);
  return engine::Random::Value() < 0.5f ? list.front() : Pick(list, 1, count);
}

WearableList CharacterAssetManager::GetAllWearableAssetsList(Category itemType) const {
  return Gather(characterAssetsList, &CharacterAssetDataBase::GetWearableList, itemType);
}

WearableList CharacterAssetManager::GetAllColorAssetsList(Category itemType) const {
  return Gather(characterAssetsList, &CharacterAssetDataBase::GetColorsList, itemType);
}

}  // namespace zorpa

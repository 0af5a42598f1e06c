#pragma once

#include <string>
#include <vector>

#include "app/data_asset.h"
#include "characters/creator/wearable_asset.h"

namespace zorpa {

enum class CharacterType {
  None,
  Adult,
  Toddler,
  NewBorn,
  Old,
  AnimalAdult,
  AnimalToddler,
  AnimalNewBorn,
};

enum class CCItemCategoryType {
  None = -1,
  Face,
  Eyes,
  Eyebrows,
  Mouth,
  Nose,
  Hair,
  Beard,
  Shirt,
  Pant,
  Dress,
  Drapery,
  Shoes,
  EyeWear,
  HeadWear,
  NewBornBody,
  SkinTone,
  Tail,
  Ear,
  Horn,
  CharacterType = 50,  ///< The chooser at the top of the column.
};

/// The items lie in data assets, which last as long as the app.
using WearableList = std::vector<const WearableAsset*>;

/// One button of the creator's category column.
struct ItemCategory {
  static void Describe(engine::Schema<ItemCategory>& schema);

  Ref<Node> cellTemplate;
  bool canEditColor = false;  ///< Choosing it also opens the colour panel.
  Ref<engine::Sprite> categoryIcon;
  CCItemCategoryType categoryType = CCItemCategoryType::None;
};

/// A set of items. By itself it holds what every kind of character has: a head and its colours.
class CharacterAssetDataBase : public DataAssetWithPreBuild {
 public:
  static void Describe(engine::Schema<CharacterAssetDataBase>& schema);

  virtual WearableList GetWearableList(CCItemCategoryType itemType) const;
  virtual WearableList GetColorsList(CCItemCategoryType itemType) const;

  std::string description;
  std::vector<FaceAsset> faceAssets;
  std::vector<EyebrowsAsset> eyebrowsAssets;
  std::vector<EyeAsset> eyeAssets;
  std::vector<NoseAsset> noseAssets;
  std::vector<MouthAsset> mouthAssets;
  std::vector<HairAsset> hairAssets;
  std::vector<TailAsset> tailAssets;
  std::vector<HornAsset> hornAssets;
  std::vector<EarAsset> earAssets;
  std::vector<HeadWearAsset> headWearAssets;
  std::vector<ColorAsset> skinColorAssets;
  std::vector<ColorAsset> colorAssets;

 protected:
  CharacterAssetDataBase() = default;
};

/// Items for all who stand and dress.
class CharacterAssetData : public CharacterAssetDataBase {
 public:
  static void Describe(engine::Schema<CharacterAssetData>& schema);

  WearableList GetWearableList(CCItemCategoryType itemType) const override;
  WearableList GetColorsList(CCItemCategoryType itemType) const override;

  std::vector<BeardAsset> beardAssets;
  std::vector<ShirtAsset> shirtAssets;
  std::vector<PantAsset> pantAssets;
  std::vector<DressUpAsset> dressAssets;
  std::vector<DrapeAsset> drapeAssets;
  std::vector<FootWearAsset> shoesAssets;
  std::vector<EyeWearAsset> eyeWearAssets;
};

class NewBornAssetData : public CharacterAssetDataBase {
 public:
  static void Describe(engine::Schema<NewBornAssetData>& schema);

  WearableList GetWearableList(CCItemCategoryType itemType) const override;

  std::vector<NewBornBodyAsset> bodyAssets;
};

/// The creator's catalogue for one type of character. A random pick is null when there is nothing
/// to pick or the entry is no `T`.
class CCAssetManagerBase : public DataAssetWithPreBuild {
 public:
  static void Describe(engine::Schema<CCAssetManagerBase>& schema);

  const std::vector<ItemCategory>& GetCCItemCategories() const { return CCItemCategories; }
  virtual WearableList GetAllWearableAssetsList(CCItemCategoryType) const { return {}; }
  virtual WearableList GetAllColorAssetsList(CCItemCategoryType) const { return {}; }

  /// With `sameProbabilityForNone` the first entry, which is "nothing", comes up half of the time.
  template <class T = WearableAsset>
  const T* GetRandomWearableAsset(CCItemCategoryType itemType,
                                  bool sameProbabilityForNone = false) const {
    return dynamic_cast<const T*>(PickWearable(itemType, sameProbabilityForNone));
  }
  /// Among the entries from `minRange` up to but not including `maxRange`; by default, all.
  template <class T = ColorAsset>
  const T* GetRandomColorAsset(CCItemCategoryType itemType, int minRange = 0,
                               int maxRange = std::numeric_limits<int>::max()) const {
    return dynamic_cast<const T*>(Pick(GetAllColorAssetsList(itemType), minRange, maxRange));
  }

  CharacterType characterType = CharacterType::None;
  Ref<engine::Sprite> characterDisplayIcon;
  std::vector<ItemCategory> CCItemCategories;
  std::vector<Ref<CharacterAssetDataBase>> characterAssetsList;
  std::string mannequinGuid;
  std::string baseTemplateGuid;  ///< What a design becomes in rooms.
  std::string baseBodyWearGuid;  ///< What its clothes become.

 private:
  static const WearableAsset* Pick(const WearableList& list, int from, int to);
  const WearableAsset* PickWearable(CCItemCategoryType itemType, bool sameProbabilityForNone) const;
};

/// Offers every item of every set, in the order of the sets.
class CharacterAssetManager : public CCAssetManagerBase {
 public:
  WearableList GetAllWearableAssetsList(CCItemCategoryType itemType) const override;
  WearableList GetAllColorAssetsList(CCItemCategoryType itemType) const override;
};

}  // namespace zorpa

#pragma once

#include <vector>

#include "app/widgets/recycling_system.h"
#include "characters/creator/character_asset_manager.h"

namespace zorpa {

class CharacterCreator;
class CharacterCreatorInteractiveSystem;
class IMannequin;

/// What the buttons of the creator's panel share.
class CreatorCell : public engine::Component, public ICell {
 public:
  static void Describe(engine::Schema<CreatorCell>& schema);

  virtual void OnButtonClick() = 0;
  /// `rectTransform` grows from nothing to its size.
  void PopIn(float delay, float seconds);

  Ref<engine::UiImage> bgImage;
  Ref<CharacterCreator> characterCreator;
  /// It is to be drawn as the chosen one.
  engine::Event<Ref<CreatorCell>> buttonClickAction;

 private:
  Ref<engine::RectTransform> rectTransform;
};

class CCCategoryCell : public CreatorCell {
 public:
  static void Describe(engine::Schema<CCCategoryCell>& schema);

  void ConfigureCell(const ItemCategory& category);
  void OnButtonClick() override;
  CCItemCategoryType CategoryType() const { return itemCategory.categoryType; }

 private:
  Ref<engine::UiImage> icon;
  ItemCategory itemCategory;
};

/// An item or a colour.
class CCItemCell : public CreatorCell {
 public:
  static void Describe(engine::Schema<CCItemCell>& schema);

  void ConfigureCell(const WearableAsset& item, int index);
  void UpdateDisplayColor() const { wearableAsset->UpdateDisplayColor(displayImages); }
  void OnButtonClick() override;
  bool IsColorCell() const { return isColorCell; }
  int CellIndex() const { return cellIndex; }

 private:
  std::vector<Ref<engine::UiImage>> displayImages;
  bool isColorCell = false;
  const WearableAsset* wearableAsset = nullptr;  ///< Lies in a catalogue, which outlasts the cell.
  int cellIndex = 0;
};

class CharacterTypeItemCell : public CreatorCell {
 public:
  static void Describe(engine::Schema<CharacterTypeItemCell>& schema);

  void ConfigureCell(const CCAssetManagerBase& catalogue);
  void OnButtonClick() override;
  CharacterType Type() const { return characterType; }

 private:
  void HighlightIfCurrent();

  Ref<engine::UiImage> icon;
  CharacterType characterType = CharacterType::None;
};

/// One place in the grid of designs: a mannequin, or a plus while it is empty.
class CharacterSlotCell : public engine::Component, public ICell {
 public:
  static void Describe(engine::Schema<CharacterSlotCell>& schema);

  void ConfigureCell(Ref<IMannequin> mannequin, int index);
  void OnButtonClick();

  int currentIndex = 0;
  Ref<IMannequin> currentMannequin;
  Ref<CharacterCreatorInteractiveSystem> iSystem;

 private:
  void SetCellForCreator();

  Ref<engine::UiImage> iconImage;
};

}  // namespace zorpa

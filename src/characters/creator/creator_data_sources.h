#pragma once

#include <vector>

#include "characters/creator/creator_cells.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine

namespace zorpa {

/// The category column, which lays out its own buttons below that of the type chooser.
class RecyclableCCCategoryDataSource : public engine::Component {
 public:
  static void Describe(engine::Schema<RecyclableCCCategoryDataSource>& schema);

  void Init(Ref<CharacterCreator> creator);
  /// Clicks the type chooser's button.
  void SelectFirstCategory();
  void ReloadCategory(const std::vector<ItemCategory>& categories);

 private:
  void AddCell();
  void PlaceInRow(engine::RectTransform& button, int row) const;
  void ToggleSelectUnselectCategoryUI(Ref<engine::UiImage> image);

  Ref<engine::ScrollView> categoryScrollRect;
  Ref<CCCategoryCell> categoryTemplate;
  Ref<engine::Button> toggleTypeButton;
  Ref<engine::UiImage> characterToggleTypeBgImage;

  Ref<CharacterCreator> characterCreator;
  Ref<GridLayoutData> layoutData;
  std::vector<Ref<CCCategoryCell>> cachedCells;
  Ref<engine::UiImage> lastSelectedCell;
};

/// A list of the panel. Its cells pop in one after another, and the last one tapped is highlighted.
class CreatorListSource : public engine::Object, public IRollivantDataSource {
 public:
  void InitCell(Ref<ICell> cell) override;
  /// For a new list.
  void ResetData();

  Ref<CharacterCreator> characterCreator;

 protected:
  virtual void DrawCell(Ref<CreatorCell> cell, bool isSelected) const;

 private:
  void ToggleSelectUnselectItemUI(Ref<CreatorCell> cell);

  Ref<CreatorCell> lastSelectedCell;
  float cellAnimationDelayTimer = 0;
};

class RecyclableCharacterTypeDataSource : public CreatorListSource {
 public:
  int GetItemCount() override { return static_cast<int>(ccAssetManagerList.size()); }
  void SetCell(Ref<ICell> cell, int index) override;

  std::vector<Ref<CCAssetManagerBase>> ccAssetManagerList;
};

/// The items of a category, or its colours.
class RecyclableWearableAssetDataSource : public CreatorListSource {
 public:
  int GetItemCount() override { return static_cast<int>(wearableAssetsList.size()); }
  void InitCell(Ref<ICell> cell) override;
  void SetCell(Ref<ICell> cell, int index) override;

  void UpdateWearableAssetList(WearableList list);
  /// The cells take the colour that has just been chosen.
  void UpdateCellColors() const;

 protected:
  void DrawCell(Ref<CreatorCell> cell, bool isSelected) const override;

 private:
  WearableList wearableAssetsList;
  std::vector<Ref<CCItemCell>> cellList;
};

class RecyclableCharacterSlotDataSource : public engine::Object, public IRollivantDataSource {
 public:
  int GetItemCount() override;
  void InitCell(Ref<ICell> cell) override;
  void SetCell(Ref<ICell> cell, int index) override;

  Ref<CharacterCreatorInteractiveSystem> iSystem;
};

}  // namespace zorpa

#pragma once

#include "palettes/build/creator_content.h"
#include "palettes/build/scene_creator_palette.h"

namespace zorpa {

/// The tutorial's build palette. It tells what was tapped, and a control works only while a step
/// allows it. Choosing a category neither sounds nor is counted.
class TutorialCreatorPalette : public SceneCreatorPalette {
 public:
  static void Describe(engine::Schema<TutorialCreatorPalette>& schema);

  void Init() override;
  void IUpdate() override;
  /// Always opens the category's first subcategory.
  void LoadSubCategory(Ref<EntityCategory> type) override;
  void TogglePaletteButton() override;
  void FlipCreatorPaletteState() override;

  void ToggleCreatorButtonInput(bool usable) const;
  void TogglePlayButtonInput(bool usable) const;
  void ToggleLivingRoomCategoryInput(bool usable) const;
  void ToggleBgCategoryInput(bool usable) const;
  void ToggleBuildModeInput(bool usable) const;
  void ToggleFloorPaperCategoryInput(bool usable) const;

  /// After every switch of mode, either way.
  engine::Event<> OnCreatorModeEnetered;
  /// A category's event comes with each of its subcategories, before the grid is filled.
  engine::Event<> OnLivingRoomCategorySelected;
  engine::Event<> OnBgPaperCategorySelected;
  engine::Event<> OnChairSubCategorySelected;
  engine::Event<> OnDraggableObjCategorySelected;
  engine::Event<> OnFloorPaperCategorySelected;
  /// The show/hide button, with the panel's new state.
  engine::Event<State> OnBuildModeTapped;

  /// Where the hand points.
  Ref<Node> creatorBtnTransform;
  Ref<Node> playBtnTransform;
  Ref<Node> livingRoomBtnTransform;
  Ref<Node> bgPaperBtnTransform;
  Ref<Node> buildModeBtnTransform;

  /// These exist while their category is open.
  Ref<engine::Button> chairCategoryButton;
  Ref<Node> chairBtnTransform;
  Ref<Node> floorPaperBtnTransform;

 private:
  Ref<engine::UiImage> AddSubCategoryButton(CategoryName category,
                                            const CreatorCategory::SubCategory& sub);
  void ToggleCategory(Ref<engine::UiImage> image, CategoryName category, subCategoryName sub);
  void Announce(CategoryName category, subCategoryName sub) const;

  Ref<engine::Button> bgCategoryButton;
  Ref<engine::Button> livingRoomCategoryButton;
  Ref<engine::Button> buildModeCategoryButton;
  Ref<engine::Button> floorPaperCategoryButton;
};

/// Its grid. It doesn't follow the finger, a tap makes nothing, and what is pulled out reports to
/// the current step.
class TutorialCreatorContent : public CreatorContent {
 public:
  Ref<IObject> OnTap(Vector2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerDrag(Vector2 worldPoint, int pointerId) override;
};

}  // namespace zorpa

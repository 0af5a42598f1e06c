#pragma once

#include <string>
#include <vector>

#include "common/state.h"
#include "entities/object.h"
#include "palettes/build/scene_creator_data_base.h"

namespace engine {
class AudioClip;
class Button;
class RectTransform;
}  // namespace engine

namespace zorpa {

/// The panel at the right of the screen that rooms are furnished from, with the buttons that switch
/// between play and build mode. It hangs from the camera, and its origin is its left edge.
class SceneCreatorPalette : public IObject {
 public:
  static void Describe(engine::Schema<SceneCreatorPalette>& schema);

  /// Before it joins the room: puts the island's items first, then the rest of its theme's.
  void SetWorld(IslandNames islandName, TownNames townName, ThemeNames themeNames);
  const std::vector<Ref<SceneCreatorPaletteData>>& PaletteData() const {
    return sceneCreatorPaletteData;
  }

  void Init() override;
  void IUpdate() override;
  Ref<IObject> OnPointerDown(Vector2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerDrag(Vector2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vector2 worldPoint, int pointerId) override;
  bool OnTap(Vector2 worldPos, int pointerId) override;

  // The buttons' actions

  virtual void LoadSubCategory(Ref<EntityCategory> type);
  void LoadThemes(Ref<EntityCategory> type);
  void ToggleCategory(Ref<engine::UiImage> image, CreatorCategory::Category& category,
                      subCategoryName subCategory, bool playAudioOnTap);
  /// Switches between play and build mode.
  virtual void TogglePaletteButton();
  /// Shows or hides the panel at the player's wish.
  virtual void FlipCreatorPaletteState();
  void UpdateToggleButtonUI();

  void TogglePalette(State newState);
  void TogglePalette();
  /// Reports that an item of that name has left the open subcategory.
  void SendAnalyticsEvents(const std::string& eventName) const;

  State IsShowing = State::Hidden;
  /// What the player chose last. A dragged object hides the panel, and restores this.
  State PreviousToggleState = State::Hidden;

  Ref<CreatorContent> content;
  /// The columns of the item grid and of the colour grid.
  std::vector<Ref<Node>> ChildContents;
  std::vector<Ref<Node>> colorChildContents;
  /// What a paper shows in the hand.
  Ref<engine::Sprite> wallBrush;
  Ref<engine::Sprite> floorTile;
  Ref<engine::Sprite> colorBrush;
  Ref<engine::Sprite> warning;

 protected:
  /// Moves the highlight to that category's button, and empties the strip of subcategories.
  void SelectCategoryButton(Ref<EntityCategory> type);
  /// A copy of `original` at the end of the strip.
  Ref<Node> AddToStrip(Ref<Node> original, Ref<engine::Sprite> icon) const;
  /// Fills the grid.
  void ShowSubCategory(subCategoryName subCategory);

  Ref<CreatorCategory> creatorCategory;
  Ref<engine::Button> mainToggleButton;
  Ref<engine::Button> playModeToggleButton;

  CategoryName currentCategory = CategoryName::None;
  subCategoryName currentSubCategory = subCategoryName::None;
  Ref<engine::UiImage> previousSubCategoryImage;

 private:
  void PlaceAtScreenEdge();
  void StartInBuildMode();
  void ShowModeControls(bool isBuilding);
  void UpdatePositions();

  std::vector<Ref<SceneCreatorPaletteData>> sceneCreatorPaletteData;
  Ref<Node> defaultContent;
  Ref<Node> colorContent;
  float paletteWidth = 3;
  Ref<engine::RectTransform> paletteFlipButton;
  Ref<Node> arrowTransform;
  Ref<Node> categoryTransformNew;
  Ref<engine::Button> firstCategoryNew;
  Ref<engine::Sprite> toggleImageOnShow;
  Ref<engine::Sprite> toggleImageOnHide;
  /// Areas that swallow taps while the panel shows.
  std::vector<Ref<IObject>> tapObstruct;
  Ref<Node> scrollContent;  ///< The strip of subcategories.

  std::string createModeAudio = "bg_create mode";
  std::string creatorModeToggleAudio = "create mode toggle";
  std::string playModeToggleAudio = "play mode toggle";
  std::string paletteShowAudio = "palette toggle audio";
  std::string paletteHideAudio = "palette toggle audio";
  std::string categoryClickAudio = "build category click";
  std::string subCategoryClickAudio = "build subcategory click";

  SceneCreatorDataBase sceneCreatorDataBase{this};
  ThemeNames currThemeName = ThemeNames::None;
  Ref<engine::AudioClip> createModeClip;
  float paletteHidePosition = 0;
  float paletteVisibility = 0;
  Ref<engine::UiImage> previousCategoryImage;
  Ref<engine::UiImage> previousCategoryIconImage;
};

}  // namespace zorpa

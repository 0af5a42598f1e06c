#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/state.h"
#include "palettes/characters/character_database.h"

namespace engine {
class Canvas;
class RectTransform;
class UiImage;
}  // namespace engine

namespace zorpa {

class BatchPaletteContent;
class GameSystemHandler;

/// The drawer at the bottom of a room that characters are dragged out of and dropped back into.
class CharacterPalette : public IObject {
 public:
  static void Describe(engine::Schema<CharacterPalette>& schema);

  /// Loads the store, and with it the room's characters.
  virtual engine::Routine OnSceneLoaded(Ref<InteractiveSystem> room, Json configData);
  /// Writes the store and ends every character.
  void OnSceneUnload();
  /// One frame of the drawer's slide.
  void UpdatePositions();
  /// Opens or closes it as its button does: with sound, and trading places with the banner and the
  /// expression palette.
  void TogglePalette();
  /// Sets the state and the button's picture only.
  void TogglePalette(State newState);
  /// Shows a `CharacterDatabase::Category`, and marks the button just pressed.
  void ToggleCharacters(int types);
  void SetCurrentTab(PaletteTab tab);
  void SaveState();

  bool IsObjectInCurrentScene(Ref<PaletteObject> paletteObject) const;
  bool IsObjectInCurrentScene(std::string_view guid) const;
  /// These keep the room's lists in step as a character leaves the drawer or comes back.
  void TransferObjectToCurrentScene(Ref<PaletteObject> paletteObject);
  void TransferObjectFromCurrentScene(Ref<PaletteObject> paletteObject);

  void Init() override;
  bool OnHandleInteractee(Ref<IObject> interactee) override;
  void IUpdate() override;
  Ref<IObject> OnPointerDown(Vector2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerDrag(Vector2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vector2 worldPoint, int pointerId) override;
  bool OnTap(Vector2 worldPos, int pointerId) override;
  void OnSelected() override {}
  void OnReleased() override {}

  State IsShowing = State::Hidden;
  /// How far the camera has moved to keep the floor clear of the drawer.
  float camOffsetY = 0;
  std::unique_ptr<CharacterDatabase> database;
  Ref<BatchPaletteContent> content;
  Ref<GameSystemHandler> CurrentGameSystem;
  /// The template of the effect that goes with a change of clothes.
  Ref<Node> bodyWearSwitchVfx;

 private:
  void SetButtonPositions();
  void MarkPressedCategory();
  void Unload();

  Ref<engine::RectTransform> toggleButton;
  Ref<engine::Canvas> canvas;
  Ref<engine::UiImage> toggleButtonImage;
  Ref<engine::Sprite> paletteVisibleSprite;  ///< "Open".
  Ref<engine::Sprite> paletteCancelSprite;   ///< "Close".
  /// The category buttons, which fan out clockwise around the toggle button.
  std::vector<Ref<Node>> toggleCharactersTransform;
  Color selectedCategoryColor;
  float startAngle = 180;
  float angleOffset = 45;
  float radius = 1.5f;
  float paletteHidePosition = 0;
  float paletteShowPosition = 0;
  float cameraHidePosition = 0;
  float cameraShowPosition = 0;
  std::vector<Ref<CharacterPaletteData>> data;
  std::string paletteShowAudio = "sfx_expression palette open";
  std::string paletteHideAudio = "sfx_expression palette close";
  std::string categoryClickAudio = "build subcategory click";

  PaletteTab currentTab;
  std::optional<int> currentCharacterCategoryIndex;
  Ref<engine::UiImage> lastSelectedObject;
  float paletteVisibility = 0;
  bool isLoading = false;
};

}  // namespace zorpa

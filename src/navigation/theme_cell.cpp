/*
 * Fills one row of the theme list and opens the background popup from its "+" slots. ConfigureCell
 * starts a routine that clears the row, reads the player's rooms from the system's themeData, then
 * adds the ready-made rooms, the player's rooms and the "+" slots in that order. The popup is
 * given the row itself, and ExportThemeData puts the row's rooms back under the same theme name.
 * The tutorial's row skips that routine and shows a single "+" slot.
 */
#include "navigation/theme_cell.h"

#include "app/screen_manager.h"
#include "app/storage.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphic.h"
#include "navigation/selection_popups.h"
#include "navigation/theme_selection.h"
#include "navigation/tutorial/scene_actions.h"
#include "navigation/tutorial/tutorial_system.h"

namespace zorpa {
namespace {

/// Shows the PNG at `path`, if there is a good one. The pixels go with the image.
void LoadImage(const std::string& path, Ref<engine::UiImage> displayImage) {
  const auto bytes = StorageManager::ReadBytesNow(path);
  // A missing or empty file leaves the image with the picture it already had.
  if (!bytes || bytes->empty()) return;
  if (const auto texture = engine::Texture::FromPng(displayImage, *bytes)) {
    displayImage->SetSprite(engine::Sprite::Create(texture));
  }
}

}  // namespace

void ThemeDataCell::Describe(engine::Schema<ThemeDataCell>& schema) {
  schema.Field("themeBgIcon", &ThemeDataCell::themeBgIcon)
      .Field("premadeIconTemplate", &ThemeDataCell::premadeIconTemplate)
      .Field("customIconTemplate", &ThemeDataCell::customIconTemplate)
      .Field("slotContent", &ThemeDataCell::slotContent)
      .Field("plusBtnSprite", &ThemeDataCell::plusBtnSprite)
      .Field("maximumSlots", &ThemeDataCell::maximumSlots);
}

void ThemeDataCell::ConfigureCell(Ref<SceneSelectionScriptable> data) {
  scenesData = data;
  // A row can be configured again while it is still filling. Without the stop, the old routine
  // would go on adding slots to the new row.
  rowRoutine.Stop();
  rowRoutine = Start(SetSceneData());
}

void ThemeDataCell::ClearRow() const {
  Selection::RemoveChildren(slotContent);
  themeBgIcon->SetSprite(Selection::PictureOf(scenesData->themeBgGuid));
}

engine::Routine ThemeDataCell::SetSceneData() {
  ClearRow();
  SetThemeData(iSystem->themeData[engine::EnumName(scenesData->themeName)]);
  for (const SceneData& room : scenesData->preMadeSceneData) {
    SceneSelectionBtn::Create(premadeIconTemplate, slotContent, Selection::PictureOf(room.iconGuid),
                              [room] { Selection::OpenPremadeRoom(room, room.themeName); });
  }
  // Waiting here keeps the "+" slots behind the last of the player's rooms.
  co_await SetCustomThemeData();
  // With 2 ready-made rooms, 1 of the player's and 6 slots, three "+" slots follow; with 6 rooms
  // or more there are none.
  const auto rooms =
      std::ssize(scenesData->preMadeSceneData) + std::ssize(customThemeData.Openable());
  for (auto slotCount = rooms; slotCount < maximumSlots; ++slotCount) AddPlusSlot();
}

engine::Routine ThemeDataCell::SetCustomThemeData() {
  // One thumbnail a frame, so that scrolling stays smooth.
  for (const ThemeCellData& room : customThemeData.Openable()) {
    AddCustomSlot(room);
    co_await engine::NextFrame();
  }
}

void ThemeDataCell::AddCustomSlot(const ThemeCellData& room) const {
  // The handler holds the theme as it is now, because scenesData changes when the row is
  // configured for another one.
  const auto slot = SceneSelectionBtn::Create(
      customIconTemplate, slotContent, Selection::PictureOf(room.iconGuid),
      [room, theme = scenesData] { Selection::OpenCustomRoom(room, *theme); });
  LoadImage(room.sceneId + ".png", slot->iconImage);
}

Ref<SceneSelectionBtn> ThemeDataCell::AddPlusSlot() {
  return SceneSelectionBtn::Create(premadeIconTemplate, slotContent, plusBtnSprite,
                                   [this] { OfferBackgrounds(); });
}

void ThemeDataCell::OfferBackgrounds() {
  // The tutorial begins when the scene is uncovered, and would miss an earlier tap.
  if (TutorialSystem::Instance && !TutorialSystem::Awaits<ThemeButtonTapAction>()) return;
  const auto popup = ScreenManager::LoadScreen("BGSelectionPopup").As<BGSelectionPopUp>();
  if (!popup) return;
  popup->bg->SetSprite(Selection::PictureOf(scenesData->themeBgGuid));
  // The popup gets its backgrounds and the row that they belong to before it is shown.
  popup->SetData(scenesData->customSceneData, this);
  OnSlotSelected.Raise();
  ScreenManager::SetScreen(popup);
}

void ThemeDataCell::ExportThemeData() const {
  // Replaces the theme's whole entry, so customThemeData must already hold every room that is to
  // be kept.
  iSystem->themeData.Set(engine::EnumName(scenesData->themeName), customThemeData.ToJSON());
}

void TutorialThemeDataCell::Describe(engine::Schema<TutorialThemeDataCell>& schema) {
  schema.Field("handTapRectTransform", &TutorialThemeDataCell::handTapRectTransform);
}

void TutorialThemeDataCell::ConfigureCell(Ref<SceneSelectionScriptable> data) {
  // ClearRow and the "+" slot's popup both read scenesData, so it is set even though the usual
  // filling is skipped.
  scenesData = data;
  rowRoutine.Stop();
  rowRoutine = After(engine::NextFrame(), [this] {
    // The hand may be on the slot that is about to go.
    handTapRectTransform->GetNode()->SetParent(GetNode());
    ClearRow();
    AddPlusSlot()->PointAt(handTapRectTransform);
  });
}

}  // namespace zorpa

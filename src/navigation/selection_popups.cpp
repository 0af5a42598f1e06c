/*
 * Lets the player pick a room or a background for a new one. SceneSelectionPopUp works in two
 * steps: SetData fills a canvas with existing rooms and "+" slots, and a "+" swaps it for the
 * backgrounds. BGSelectionPopUp shows the backgrounds at once, for a row of the theme list. A pick
 * creates an entry in the holder's room data and opens the room under the id this returns. In
 * tutorial mode both offer a guided choice and open a fixed room without creating an entry.
 */
#include "navigation/selection_popups.h"

#include "app/game_manager.h"
#include "app/scene_builder.h"
#include "app/screen_manager.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphic.h"
#include "navigation/theme_cell.h"
#include "navigation/tutorial/scene_actions.h"
#include "navigation/tutorial/tutorial_system.h"

namespace zorpa {
namespace {

/// The tutorial's room is not recorded in the index.
void OpenTutorialRoom(IslandNames island, ThemeNames theme) {
  // The id is the same whatever island is passed, so the tutorial comes back to one saved room,
  // while the scene to load follows `island`.
  const std::string_view id = engine::EnumName(IslandNames::Larkwick_Tutorial);
  Selection::OpenScene(std::string(engine::EnumName(island)),
                       RoomConfig(island, theme, TownType::CustomTown, id));
}

}  // namespace

void SelectionPopUp::Describe(engine::Schema<SelectionPopUp>& schema) {
  schema.Field("backButton", &SelectionPopUp::backButton)
      .Action("BackButtonClick", &SelectionPopUp::BackButtonClick);
}

void SelectionPopUp::Init() {
  // A popup may have no back button, so the reference is tested first.
  if (backButton && GameManager::IsTutorialModeActive()) backButton->SetActive(false);
}

void SelectionPopUp::UIUpdate() {
  // Once a load has begun, by whatever route, the popup must not stay open over the new scene.
  if (SceneBuilder::IsSceneLoading()) ScreenManager::SetScreen({});
}

// In the tutorial this is false before the base class is asked, so the back key can't close the
// popup and strand the current step.
bool SelectionPopUp::OnBack() { return !GameManager::IsTutorialModeActive() && UIScreen::OnBack(); }

void BGSelectionPopUp::Describe(engine::Schema<BGSelectionPopUp>& schema) {
  schema.Field("themeSelectorContent", &BGSelectionPopUp::themeSelectorContent)
      .Field("bgIconTemplate", &BGSelectionPopUp::bgIconTemplate)
      .Field("handTapRectTransform", &BGSelectionPopUp::handTapRectTransform)
      .Field("bg", &BGSelectionPopUp::bg);
}

void BGSelectionPopUp::SetData(const std::vector<SceneData>& scenes, Ref<ThemeDataCell> row) {
  currSelectedTheme = row;
  // The theme is kept apart from the row, because CreateRoom has to notice when the row shows
  // another one by then.
  theme = row->scenesData;
  // The popup can be filled again for another row, so the earlier buttons go first.
  Selection::RemoveChildren(themeSelectorContent);
  for (const SceneData& background : scenes) {
    // The handler holds its own copy of `background`, since `scenes` belongs to the caller and may
    // be gone by the time of the tap.
    const auto slot = SceneSelectionBtn::Create(bgIconTemplate, themeSelectorContent,
                                                Selection::PictureOf(background.iconGuid),
                                                [this, background] { Pick(background); });
    // The one hand moves on with each slot and ends up on the last.
    if (GameManager::IsTutorialModeActive()) slot->PointAt(handTapRectTransform);
  }
}

void BGSelectionPopUp::Pick(const SceneData& background) {
  // A second tap while the scene loads would otherwise create another room.
  if (SceneBuilder::IsSceneLoading()) return;
  if (!GameManager::IsTutorialModeActive()) return CreateRoom(background);
  // Until its step has begun, the tutorial would miss the pick and wait for it for ever.
  if (!TutorialSystem::Awaits<ThemeBGSelectAction>()) return;
  OpenTutorialRoom(background.islandName, background.themeName);
  OnBGSelected.Raise();
}

void BGSelectionPopUp::CreateRoom(const SceneData& background) {
  // A list that glides on behind the popup may have given the row to another theme.
  if (currSelectedTheme->scenesData != theme) currSelectedTheme->ConfigureCell(theme);
  const std::string id =
      currSelectedTheme->customThemeData.Create(background.themeName, background);
  // The new entry is exported before the switch starts, so the id that is about to open is already
  // on record.
  currSelectedTheme->ExportThemeData();
  Selection::OpenScene(
      background.SceneName(),
      RoomConfig(background.islandName, background.themeName, TownType::CustomTown, id));
}

void SceneSelectionPopUp::Describe(engine::Schema<SceneSelectionPopUp>& schema) {
  using Self = SceneSelectionPopUp;
  schema.Field("slotCanvas", &Self::slotCanvas)
      .Field("slotContent", &Self::slotContent)
      .Field("themeSelectorCanvas", &Self::themeSelectorCanvas)
      .Field("themeSelectorContent", &Self::themeSelectorContent)
      .Field("selectionTemplate", &Self::selectionTemplate)
      .Field("themeButtonTemplate", &Self::themeButtonTemplate)
      .Field("optionTemplate", &Self::optionTemplate)
      .Field("plusBtnSprite", &Self::plusBtnSprite)
      .Field("handTapRectTransform", &Self::handTapRectTransform)
      .Field("maximumSlots", &Self::maximumSlots);
}

void SceneSelectionPopUp::SetData(Ref<SceneSelectionScriptable> theme,
                                  Ref<CustomRoomHolder> building) {
  // Both fields must be set before any slot is added, as ListSlots and the slots' handlers read
  // them. `slotContent` is not emptied here, so a popup should be given its data once.
  themeData = theme;
  currSelectedTheme = building;
  if (GameManager::IsTutorialModeActive()) {
    // The tutorial gets a single "+" and no rooms, leaving one thing to tap.
    AddPlusSlot()->PointAt(handTapRectTransform);
  } else {
    Start(ListSlots());
  }
}

engine::Routine SceneSelectionPopUp::ListSlots() {
  // Held for the whole routine, which spans many frames while iterating over the theme's rooms,
  // and copied into the handlers below.
  const Ref<SceneSelectionScriptable> theme = themeData;
  // The player's own rooms don't count against the limit.
  int slotCount = 1;
  // One button per frame spreads the loading of pictures, so a long list doesn't stall the popup's
  // opening.
  for (const SceneData& room : theme->preMadeSceneData) {
    SceneSelectionBtn::Create(selectionTemplate, slotContent, Selection::PictureOf(room.iconGuid),
                              [=] { Selection::OpenPremadeRoom(room, theme->themeName); });
    ++slotCount;
    co_await engine::NextFrame();
  }
  for (const ThemeCellData& room : currSelectedTheme->customThemeData.Openable()) {
    SceneSelectionBtn::Create(selectionTemplate, slotContent, Selection::PictureOf(room.iconGuid),
                              [=] { Selection::OpenCustomRoom(room, *theme); });
    co_await engine::NextFrame();
  }
  // The count starts at 1 and rises with each ready-made room. With `maximumSlots` at 6 and two
  // such rooms it stands at 3, so three "+" slots follow; with five or more there is none.
  for (; slotCount < maximumSlots; ++slotCount) {
    AddPlusSlot();
    co_await engine::NextFrame();
  }
}

Ref<SceneSelectionBtn> SceneSelectionPopUp::AddPlusSlot() {
  return SceneSelectionBtn::Create(themeButtonTemplate, slotContent, plusBtnSprite, [this] {
    // Listeners hear of the choice before the slots are hidden and the backgrounds appear.
    OnSlotSelected.Raise();
    ShowBackgrounds();
  });
}

void SceneSelectionPopUp::ShowBackgrounds() {
  slotCanvas->SetActive(false);
  // ListBackgrounds and ListTutorialBackground add to the same content, so it is emptied before
  // either runs.
  Selection::RemoveChildren(themeSelectorContent);
  themeSelectorCanvas->SetActive(true);
  GameManager::IsTutorialModeActive() ? ListTutorialBackground() : ListBackgrounds();
}

void SceneSelectionPopUp::ListBackgrounds() {
  for (const SceneData& background : themeData->customSceneData) {
    SceneSelectionBtn::Create(optionTemplate, themeSelectorContent,
                              Selection::PictureOf(background.iconGuid),
                              [this, background] { CreateRoom(background); });
  }
}

void SceneSelectionPopUp::ListTutorialBackground() {
  // Takes the second background, so a theme used in the tutorial needs at least two. Just its
  // picture is used: the tap opens the room by the theme's island.
  const auto picture = Selection::PictureOf(themeData->customSceneData.at(1).iconGuid);
  const auto option =
      SceneSelectionBtn::Create(optionTemplate, themeSelectorContent, picture, [this] {
        OnThemeSelected.Raise();
        OpenTutorialRoom(themeData->islandName, themeData->themeName);
      });
  option->PointAt(handTapRectTransform);
}

void SceneSelectionPopUp::CreateRoom(const SceneData& background) {
  // Stops a second tap during loading from creating another room.
  if (SceneBuilder::IsSceneLoading()) return;
  // The entry goes into the building's data and is not written to the index here. For a house on
  // the island, IslandSelectionScreen does that when the scene unloads.
  const std::string id =
      currSelectedTheme->customThemeData.Create(themeData->themeName, background);
  OnThemeSelected.Raise();
  // OpenCustomRoom reads just these two members, so a temporary cell is enough.
  Selection::OpenCustomRoom({.sceneName = background.SceneName(), .sceneId = id}, *themeData);
}

}  // namespace zorpa

/*
 * Ties the island's houses to the saved room index. Init gathers the buildings and waits for the
 * scene to load; SceneLoaded then fills them from the index and arms SceneUnLoaded, which collects
 * their rooms and writes them back. In between, a tap on a building opens a popup that works on
 * that building's own room data, so rooms created there reach the index through the same write.
 */
#include "navigation/island_selection.h"

#include "app/game_manager.h"
#include "app/screen_manager.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "entities/interactive_system.h"
#include "navigation/selection_popups.h"

namespace zorpa {

void IslandBuilding::Describe(engine::Schema<IslandBuilding>& schema) {
  schema.Field("scenesData", &IslandBuilding::scenesData)
      .Field("themeName", &IslandBuilding::themeName);
}

bool IslandBuilding::OnTap(Vector2, int) {
  AnswerTap();
  SetLocationData();
  return true;
}

void IslandBuilding::SetLocationData() {
  const char* name =
      GameManager::IsTutorialModeActive() ? "Tutorial ThemeSelectorPopup" : "ThemeSelectorPopup";
  const auto popup = ScreenManager::LoadScreen(name).As<SceneSelectionPopUp>();
  // An empty `popup` still goes to SetScreen, which closes the open screen; the method then ends
  // without raising OnThemeSelected.
  ScreenManager::SetScreen(popup);
  if (!popup) return;
  popup->SetData(scenesData, Ref<IslandBuilding>(this));
  OnThemeSelected.Raise();
}

void IslandBuilding::ExportThemeData(Json& index) const {
  index.Set(engine::EnumName(themeName), customThemeData.ToJSON());
}

void IslandSelectionScreen::Describe(engine::Schema<IslandSelectionScreen>& schema) {
  schema.Field("ccButton", &IslandSelectionScreen::ccButton)
      .Field("tutorialItem", &IslandSelectionScreen::tutorialItem);
}

void IslandSelectionScreen::Init() {
  isStatic = true;
  themeSelectorItems = GetComponentsInChildren<IslandBuilding>();
  ISystem()->onSceneLoaded.Subscribe(this, &IslandSelectionScreen::SceneLoaded);
  ccButton->OnClick.Subscribe(this, &IslandSelectionScreen::LoadCharacterCreatorScene);
}

void IslandSelectionScreen::LoadCharacterCreatorScene() { Selection::LoadCharacterCreatorScene(); }

void IslandSelectionScreen::SceneLoaded() {
  SetBuildingsData();
  ISystem()->onSceneLoaded.Unsubscribe(this);
  // Only now, so that buildings which were never filled can't empty the index.
  ISystem()->onSceneUnloaded.Subscribe(this, &IslandSelectionScreen::SceneUnLoaded);
}

void IslandSelectionScreen::SceneUnLoaded() {
  SaveBuildingData();
  ISystem()->onSceneUnloaded.Unsubscribe(this);
}

void IslandSelectionScreen::SetBuildingsData() {
  const Json node = CustomRoomIndex::Read();
  // Reads under the theme of `scenesData`, while ExportThemeData writes under the building's own
  // `themeName`, so the two must name the same theme for its rooms to come back.
  for (const Ref<IslandBuilding>& building : themeSelectorItems) {
    building->SetThemeData(node[engine::EnumName(building->scenesData->themeName)]);
  }
}

void IslandSelectionScreen::SaveBuildingData() {
  // Starts from an empty object, so it holds members for the themes that have a building here and
  // no others.
  Json members = Json::Object();
  for (const Ref<IslandBuilding>& building : themeSelectorItems) building->ExportThemeData(members);
  CustomRoomIndex::Write(members);
}

void IslandSelectionScreen::SetSceneActiveForTutorial() const {
  for (const Ref<IslandBuilding>& building : themeSelectorItems) {
    if (building->themeName != ThemeNames::FruitHome) building->ToggleAllColliders(false);
  }
}

}  // namespace zorpa

/*
 * Registers the navigation module's components and data classes with the engine, in groups that
 * roughly follow the headers declaring them.
 */
#include "navigation/register_navigation.h"

#include "engine/scene/schema.h"
#include "navigation/home_screen.h"
#include "navigation/intro.h"
#include "navigation/island_selection.h"
#include "navigation/room_links.h"
#include "navigation/scaling_popup.h"
#include "navigation/selection_items.h"
#include "navigation/selection_popups.h"
#include "navigation/theme_cell.h"
#include "navigation/theme_selection.h"
#include "navigation/town_handler.h"
#include "navigation/town_selection.h"

namespace zorpa {

void RegisterNavigationClasses() {
  engine::Register<SplashScreen, SplashScreenLegacy, SkipVideo, HomeScreenPlayBtn>();
  engine::Register<SceneSelectionScriptable, ThemeDataScriptable>();
  engine::Register<SceneSelectionInteractiveSystem, ThemeDataCell, TutorialThemeDataCell>();
  engine::Register<SceneSelectionBtn, SelectionPopUp, BGSelectionPopUp, BGSelectionCell,
                   SceneSelectionPopUp>();
  // TapTarget is the base of IslandBuilding and of several classes in the groups below, and stands
  // ahead of them.
  engine::Register<TapTarget, IslandBuilding, IslandSelectionScreen>();
  // LevelSelectionItem declares no Describe of its own, so the name resolves to
  // SceneSelectionItem's; a field added there concerns both.
  engine::Register<SceneSelectionItem, LevelSelectionItem, SceneSelectionScreen>();
  engine::Register<TownSelectorScriptable, TownSelectionScreen, TownBuildingSelector,
                   TownBuildingPopup, TownHandler, CustomSelectionScreen>();
  engine::Register<PopupScaler, CustomSelectionScreenPopup, CustomSelectionScreenPopupClose>();
  engine::Register<LoadSceneOnTap, NewContentButton, Portal, IONextScene, IOPreviousScene>();
}

}  // namespace zorpa

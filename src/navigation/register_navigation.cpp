#include "navigation/register_navigation.h"

#include "engine/scene/schema.h"
#include "navigation/home_screen.h"
#include "navigation/intro.h"
#include "navigation/selection_popups.h"
#include "navigation/theme_cell.h"
#include "navigation/theme_selection.h"

namespace zorpa {

void RegisterNavigationClasses() {
  engine::Register<SplashScreen, SplashScreenLegacy, SkipVideo, HomeScreenPlayBtn>();
  engine::Register<SceneSelectionScriptable, ThemeDataScriptable>();
  engine::Register<SceneSelectionInteractiveSystem, ThemeDataCell, TutorialThemeDataCell>();
  engine::Register<SceneSelectionBtn, SelectionPopUp, BGSelectionPopUp, BGSelectionCell,
                   SceneSelectionPopUp>();
}

}  // namespace zorpa

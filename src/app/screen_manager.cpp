/*
 * Makes registered screens from their assets and hands over between the open one and the next.
 * LoadScreen only creates and initialises a screen; SetScreen then makes it current and runs the
 * exit and enter calls. The static methods share one manager, the first on which Init ran.
 */
#include "app/screen_manager.h"

#include <algorithm>

#include "app/asset_loader.h"
#include "app/game_manager.h"
#include "engine/platform/preferences.h"
#include "engine/scene/schema.h"

namespace zorpa {

void ScreenTuple::Describe(engine::Schema<ScreenTuple>& schema) {
  schema.Field("name", &ScreenTuple::name).Field("guid", &ScreenTuple::guid);
}

void ScreenManager::Describe(engine::Schema<ScreenManager>& schema) {
  schema.Field("screens", &ScreenManager::screens);
}

void ScreenManager::Init(Ref<Node> canvas) {
  if (!instance) instance = this;
  _canvas = canvas;
}

ScreenManager& ScreenManager::InUse() {
  // Called for its effect: the dereference below relies on Init having run by then.
  if (!instance) GameManager::Instance();
  return *instance;
}

Ref<UIScreen> ScreenManager::LoadScreen(std::string_view name) {
  const ScreenManager& manager = InUse();
  const auto entry = std::ranges::find(manager.screens, name, &ScreenTuple::name);
  if (entry == manager.screens.end()) return {};
  const auto original = AssetLoader::LoadAssetByGUID<UIScreen>(entry->guid);
  if (!original) return {};

  const Ref<UIScreen> screen = engine::Instantiate(original, manager._canvas);
  screen->GetNode()->SetAsFirstSibling();
  screen->Init();
  return screen;
}

Ref<UIScreen> ScreenManager::LoadRemoteConfigScreen(std::string_view name) {
  const std::string flow = engine::Preferences::GetString("landing_page", "flow_01");
  // An unknown flow counts as the first: "Landing" becomes "Landing_02" under flow_02, but
  // "Landing_01" under flow_09.
  const char* suffix = flow == "flow_02" ? "_02" : flow == "flow_03" ? "_03" : "_01";
  return LoadScreen(std::string(name) + suffix);
}

void ScreenManager::SetScreen(Ref<UIScreen> nextScreen) {
  ScreenManager& manager = InUse();
  const Ref<UIScreen> previous = manager.currentScreen;
  // A screen that was destroyed without being closed has left the buttons rearranged.
  if (nextScreen == previous && (nextScreen || !manager.FirstScreenLoaded)) return;

  if (previous) previous->OnExit(nextScreen);
  // Changed between the two calls, so CurrentScreen still gives the old screen during OnExit and
  // already the new one during OnEnter.
  manager.currentScreen = nextScreen;
  const bool wasOpen = std::exchange(manager.FirstScreenLoaded, static_cast<bool>(nextScreen));
  if (nextScreen) {
    // Swapping one open screen for another leaves the canvas as it is.
    if (!wasOpen) GameManager::Instance()->SetCanvasForScreen();
    nextScreen->OnEnter(previous);
  } else {
    GameManager::Instance()->ResetCanvasForEmptyScreen();
  }
}

Ref<UIScreen> ScreenManager::CurrentScreen() {
  // Does not go through InUse, so asking before Init gives an empty handle and starts nothing.
  return instance ? instance->currentScreen : nullptr;
}

bool ScreenManager::OnBack() {
  const Ref<UIScreen> screen = CurrentScreen();
  return screen && screen->OnBack();
}

void ScreenManager::UIUpdate() {
  if (currentScreen) engine::Guard(currentScreen, [this] { currentScreen->UIUpdate(); });
}

}  // namespace zorpa

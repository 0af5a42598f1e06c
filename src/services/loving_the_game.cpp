/*
 * Counts seconds of play and then asks for a rating at a moment that does not interrupt.
 * TryShowDialog() starts the count and StopTimer() halts it, while `time` keeps its value between
 * the two. A positive answer is stored as a preference, which stops later prompts.
 */
#include "services/loving_the_game.h"

#include "app/game_manager.h"
#include "app/scene_builder.h"
#include "app/screen_manager.h"
#include "engine/platform/preferences.h"
#include "engine/scene/schema.h"
#include "entities/input_system.h"
#include "entities/interactive_system.h"
#include "services/addresses.h"
#include "services/plugin_manager.h"
#include "services/ui_manager.h"

namespace zorpa {

void LovingTheGame::Describe(engine::Schema<LovingTheGame>& schema) {
  schema.Field("timeToDisplay", &LovingTheGame::timeToDisplay);
}

bool LovingTheGame::IsRated() { return engine::Preferences::GetInt(RATE_THE_APP) == 1; }

void LovingTheGame::SetIsRated(bool value) { engine::Preferences::SetInt(RATE_THE_APP, value); }

void LovingTheGame::TryShowDialog() {
  // A timer that is already held blocks a second one, which would count the same seconds twice.
  if (timer || IsRated() || GameManager::Instance()->isRateUsDialogPopped ||
      GameManager::IsTutorialModeActive())
    return;
  if (IsSet(Address::StorePage) || IsSet(Address::WebHost)) timer = Start(CountAndAsk());
}

void LovingTheGame::StopTimer() {
  constexpr float kMostSecondsKept = 150;
  timer.Stop();
  // With the default 180 seconds, 170 drops to 150 and leaves 30 to play, while 40 stays 40.
  time = std::min(time, kMostSecondsKept);
}

engine::Routine LovingTheGame::CountAndAsk() {
  while (time < timeToDisplay) {
    time += engine::Time::kDelta;
    co_await engine::NextFrame();
  }
  while (!IsQuietMoment()) co_await engine::NextFrame();
  // Either answer destroys the node; only a positive one is remembered.
  PluginManager::Instance()->UI().ShowRateUsWithFeedback([node = GetNode()](bool rated) {
    if (rated) SetIsRated(true);
    engine::Destroy(node);
  });
}

// Quiet means no room switch, no open screen, no finger down and not the character creator.
bool LovingTheGame::IsQuietMoment() const {
  if (!interactiveSystem || SceneBuilder::IsSwitching() || ScreenManager::CurrentScreen())
    return false;
  const auto& pointers = interactiveSystem->iInputSystem;
  return (!pointers || pointers->noOFTouches() == 0) &&
         engine::Scenes::Active()->Name() != "CharacterCreator";
}

}  // namespace zorpa

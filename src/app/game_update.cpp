/*
 * Erases the player's saved data on request, through a panel in a scene or through a full screen.
 * GameUpdater compares a stored marker with the current one to decide whether to ask, and writes
 * the marker once the data is erased. GameUpdateScreen erases while its animation plays and closes
 * when the animation reports its end.
 */
#include "app/game_update.h"

#include <system_error>

#include "app/localization.h"
#include "app/screen_manager.h"
#include "app/storage.h"
#include "common/extensions.h"
#include "engine/animation/animator.h"
#include "engine/platform/preferences.h"
#include "engine/scene/schema.h"
#include "engine/ui/text.h"

namespace zorpa {
namespace {

namespace Preferences = engine::Preferences;

constexpr std::string_view kResetKey = "reset_key";
constexpr std::string_view kResetValue = "v17";
constexpr std::string_view kVersionKey = "Version";
constexpr std::string_view kLastErasedKey = "LAST_ERASED_TIME";
constexpr std::string_view kEraseWarning = "This will delete all the scenes you have created.";
constexpr float kResetAnimSeconds = 10;

}  // namespace

void GameUpdater::Describe(engine::Schema<GameUpdater>& schema) {
  schema.Field("newAvailableVersion", &GameUpdater::newAvailableVersion)
      .Field("resetPanel", &GameUpdater::resetPanel)
      .Field("resetAnim", &GameUpdater::resetAnim)
      .Action("ResetData", &GameUpdater::ResetData)
      .Action("CloseResetPanel", &GameUpdater::CloseResetPanel);
}

void GameUpdater::OnStarted() {
  // An empty store has nothing to clear, so it is marked as done first; the check below then keeps
  // the panel closed for a new player.
  if (StorageManager::IsStorageEmpty()) Preferences::SetString(kResetKey, kResetValue);
  if (resetPanel && Preferences::GetString(kResetKey) != kResetValue) resetPanel->SetActive(true);
}

void GameUpdater::ResetData() {
  resetAnim->SetActive(true);
  // The animation is hidden after a fixed time, independent of how long the erasing takes.
  After(engine::Seconds(kResetAnimSeconds), [this] { resetAnim->SetActive(false); });
  StorageManager::EraseEverything();
  // Written after the erasing, so the question does not return at the next start.
  Preferences::SetString(kResetKey, kResetValue);
  Preferences::SetFloat(kVersionKey, newAvailableVersion);
  CloseResetPanel();
}

void GameUpdater::CloseResetPanel() { resetPanel->SetActive(false); }

bool GameUpdater::IsShowing() const {
  // Either node may be unset, and an active node under an inactive parent does not count as
  // showing.
  const auto shows = [](const Ref<Node>& node) { return node && node->ActiveInHierarchy(); };
  return shows(resetPanel) || shows(resetAnim);
}

void GameUpdateScreen::Describe(engine::Schema<GameUpdateScreen>& schema) {
  schema.Field("popup", &GameUpdateScreen::popup)
      .Field("resetAnim", &GameUpdateScreen::resetAnim)
      .Field("resetTitleText", &GameUpdateScreen::resetTitleText)
      .Field("resetDescText", &GameUpdateScreen::resetDescText)
      .Action("ResetGame", &GameUpdateScreen::ResetGame)
      .Action("Dismiss", &GameUpdateScreen::Dismiss)
      .Action("AE_AnimationEnd", &GameUpdateScreen::AE_AnimationEnd);
}

void GameUpdateScreen::Init() {
  resetTitleText->SetText(Localize("reset_game_question", "Reset Game?"));
  // The English warning serves as both the lookup id and the default text.
  resetDescText->SetText(Localize(kEraseWarning, kEraseWarning));
}

void GameUpdateScreen::OnEnter(Ref<UIScreen>) {
  popup->SetActive(true);
  resetAnim->SetActive(false);
}

void GameUpdateScreen::ResetGame() {
  popup->SetActive(false);
  Start(Erase());
}

void GameUpdateScreen::AE_AnimationEnd() {
  engine::Log("AE_AnimationEnd");
  animationFinished = true;
}

engine::Routine GameUpdateScreen::Erase() {
  // Cleared before the animation restarts; a true left from an earlier run would end the wait
  // below at once.
  animationFinished = false;
  resetAnim->SetActive(true);
  GetComponent<engine::Animator>()->Restart("erase");
  // A storage error is logged and the routine goes on, so the screen still closes. The erase time
  // is stored only when the erasing did not throw.
  try {
    StorageManager::EraseEverything(StorageManager::ExternalLocation());
    const std::int64_t now = DateTimeExtension::ToUnixTime(engine::Time::LocalNow());
    Preferences::SetString(kLastErasedKey, std::to_string(now));
  } catch (const std::system_error& error) {
    engine::LogException(error);
  }
  // Waits for AE_AnimationEnd, which is registered as an action; the screen stays open until it is
  // called.
  co_await engine::Until([this] { return animationFinished; });
  ScreenManager::SetScreen(nullptr);
}

}  // namespace zorpa

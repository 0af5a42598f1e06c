/*
 * Runs the app's persistent root object, which keeps the scene history and passes scene switches
 * on to SceneBuilder. LoadScene records a new scene on top of the history before handing over its
 * name and config. OnBack goes the other way, but only after dialogs, the open screen and the room
 * have all declined the press. OnUpdate polls the back key each frame and works out from the
 * history, the open screen, the tutorial and the loading state whether the back button is shown.
 */
#include "app/game_manager.h"

#include "app/localization.h"
#include "app/scene_builder.h"
#include "app/screen_manager.h"
#include "app/screen_shot_camera.h"
#include "app/sound_manager.h"
#include "engine/audio/audio.h"
#include "engine/platform/app.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "entities/interactive_system.h"
#include "navigation/tutorial/tutorial_system.h"
#include "props/hand_tools/hover_data.h"
#include "services/ads_handler.h"
#include "services/analytics_manager.h"
#include "services/plugin_manager.h"
#include "services/ui_manager.h"

namespace zorpa {
namespace {

State StateOf(bool shown) { return shown ? State::Visible : State::Hidden; }

bool CanOpen(std::string_view sceneName) {
  const bool exists = engine::Scenes::Exists(sceneName);
  if (!exists) engine::LogError("There is no scene \"{}\"", sceneName);
  return exists;
}

// Sorts minutes into steps of ten. For 37.5 the cast gives 37, the integer division 3 and the
// product 30, so the result is "30 - 40 minutes". The upper bound belongs to the next step: 40
// reads "40 - 50 minutes", and 50 falls into the last group.
std::string PlayTimeBucket(double minutes) {
  constexpr int kWidth = 10;
  constexpr int kLast = 50;
  if (minutes < kWidth) return "< 10 minutes";
  if (minutes >= kLast) return "more than 50 minutes";
  const int from = static_cast<int>(minutes) / kWidth * kWidth;
  return fmt::format("{} - {} minutes", from, from + kWidth);
}

void SendPlayTime(std::string_view kind, double minutes) {
  AnalyticsManager::Builder(EventName::TimePlayed)
      .Add(ParameterName::TotalSessionTime, fmt::format("{} {}", kind, PlayTimeBucket(minutes)))
      .Send();
}

}  // namespace

void GameManager::Describe(engine::Schema<GameManager>& schema) {
  schema.Field("backButton", &GameManager::backButton)
      .Field("interstitialInterval", &GameManager::interstitialInterval)
      .Field("timerPanel", &GameManager::timerPanel)
      .Field("soundManager", &GameManager::soundManager)
      .Field("pluginManager", &GameManager::pluginManager)
      .Field("screenManager", &GameManager::screenManager)
      .Field("gameSceneData", &GameManager::gameSceneData)
      .Field("screenShotCamera", &GameManager::screenShotCamera)
      .Field("tutorialSystemPrefab", &GameManager::tutorialSystemPrefab)
      .Action("OnBack", &GameManager::OnBack)
      .Action("UpdateConsent", &GameManager::UpdateConsent)
      .Action("ShowExitDialog", &GameManager::ShowExitDialog);
}

Ref<GameManager> GameManager::Instance() {
  // The result is dropped because the new component sets `instance` itself in OnCreated.
  if (!instance) engine::Instantiate(engine::LoadAsset<Node>("GameManager"));
  return instance;
}

void GameManager::OnCreated() {
  engine::Device::AllowScreenSleep();
  // A second copy, such as one placed in a scene, removes itself before it touches any shared
  // state.
  if (instance) {
    engine::Destroy(GetNode());
    return;
  }
  // Has to come before ShowBackButton below, which goes through Instance() and would instantiate
  // another manager while this is still empty.
  instance = this;
  engine::MakePersistent(GetNode());
  SceneBuilder::Instance();
  engine::Guard(this, [this] { pluginManager->Init(this, GetComponent<PluginResources>()); });
  engine::Log("instance.historyS.Count: {}", HistoryCount());
  ShowBackButton(false);
  // Remembered before any screen can swap the picture, so that ResetBackButtonVisual can restore
  // it.
  defaultBackSprite = backButton->GetComponent<engine::UiImage>()->GetSprite();
  // The stored volume takes effect here, at startup; SetGlobalVolume only writes the preference.
  engine::Audio::SetListenerVolume(static_cast<float>(GlobalVolume()));
  screenManager->Init(GetComponentInChildren<engine::Canvas>()->GetNode());
}

void GameManager::OnStarted() {
  ResetInterstitialAdTimer();
  screenShotCamera->Init();
  // The tutorial is created only while no state has been stored under its key.
  if (tutorialSystemPrefab && engine::Preferences::GetString(TutorialStateKey).empty()) {
    tutorialSystem =
        engine::Instantiate(tutorialSystemPrefab, Vector3{0})->GetComponent<TutorialSystem>();
  }
}

void GameManager::OnUpdate() {
  if (engine::Input::BackPressed()) OnBack();
  backSlide.Advance(*backButton);
  screenManager->UIUpdate();
  screenShotCamera->UIUpdate();
  // The top entry of the history is the current scene, so going back needs at least two. An open
  // screen also counts, since the back press can close it.
  const bool leadsSomewhere =
      (HistoryCount() > 1 || ScreenManager::CurrentScreen()) && !IsTutorialModeActive();
  ShowBackButton(leadsSomewhere && !SceneBuilder::IsSceneLoading());
}

void GameManager::OnQuitting() {
  SendPlayTime("PreMade", *preMadeTime);
  SendPlayTime("Custom", *buildTime);
}

void GameManager::LoadScene(std::string sceneName, Json configData) {
  const Ref<GameManager> game = Instance();
  if (game->timerPanel) game->timerPanel->SetActive(false);
  // Both checks come before the history is touched, so a dropped switch leaves no entry behind.
  if (SceneBuilder::IsSceneLoading() || !CanOpen(sceneName)) return;
  if (!configData.IsObject()) configData = Json::Object();

  SceneStack& history = game->historyS;
  // A scene already on top is not pushed again, which covers reloading it and returning to it from
  // GoToPreviousScene. In that case the entry also keeps its earlier config. The count is tested
  // first because an empty stack has nothing to peek at.
  if (history.Count() > 0 && history.Peek().sceneName != sceneName)
    history.Push(sceneName, configData);
  engine::Log("configData.GetNextSceneType() :: {}",
              engine::EnumName(QX_JSONHelper::GetNextSceneType(configData)));
  SceneBuilder::Instance()->LoadScene(std::move(sceneName), std::move(configData));
}

SceneType GameManager::CurrentSceneType() { return SceneBuilder::ShownType(); }

void GameManager::OnBack() {
  // Each stage that uses the press ends the method, so one press has one effect. The tutorial and
  // a running load block it before it reaches the room or the history.
  if (pluginManager->UI().OnBack()) return;
  if (ScreenManager::OnBack() || IsTutorialModeActive() || SceneBuilder::IsSceneLoading()) return;
  const auto room = engine::FindComponent<InteractiveSystem>();
  if (room && room->OnBackButton()) return;
  if (HistoryCount() > 1) GoToPreviousScene();
}

// Needs at least two entries, which OnBack has checked. The pop is made on a copy, so a refused
// switch leaves the history whole. With home, selection and room, the copy loses the room and
// selection becomes the target.
void GameManager::GoToPreviousScene() {
  SceneStack shorter = historyS;
  shorter.Pop();
  SceneStack::Entry previous = shorter.Peek();
  if (SceneBuilder::IsSceneLoading() || !CanOpen(previous.sceneName)) return;
  // Stored before LoadScene runs: with the old top still in place, LoadScene would push the
  // previous scene as a new entry.
  historyS = std::move(shorter);
  // Set on a copy of the entry, so the flag reaches SceneBuilder for this one switch and is not
  // kept in the history.
  previous.config.Set("showInterstitial", engine::Time::WallTime() >= nextInterstitialTime);
  LoadScene(previous.sceneName, previous.config);
}

void GameManager::ChangeStack(std::string levelSelectScene, Json configData) {
  SceneStack stack;
  stack.Push("HomeScreen");
  stack.Push(std::move(levelSelectScene), std::move(configData));
  ChangeStack(std::move(stack));
}

void GameManager::ChangeStack(const std::vector<std::string>& sceneNames) {
  SceneStack stack;
  for (const std::string& name : sceneNames) stack.Push(name);
  ChangeStack(std::move(stack));
}

// Swaps the history only; no scene is loaded by it.
void GameManager::ChangeStack(SceneStack newStack) { Instance()->historyS = std::move(newStack); }

void GameManager::ShowBackButton(bool show) {
  if (const auto button = Instance()->backButton) button->GetNode()->SetActive(show);
}

// Only records the target. The slide itself is moved on by OnUpdate, while the button accepts or
// ignores presses from this moment.
void GameManager::ToggleBackButtonVisibility(State newState) {
  backSlide.wanted = newState;
  ToggleBackButtonInteraction(newState == State::Visible);
}

void GameManager::ToggleBackButtonInteraction(bool value) { backButton->SetInteractable(value); }

void GameManager::ChangeBackButtonVisual(Ref<engine::Sprite> sprite) {
  backButton->GetComponent<engine::UiImage>()->SetSprite(sprite);
}

void GameManager::ResetBackButtonVisual() { ChangeBackButtonVisual(defaultBackSprite); }

// Saves the overlay's state for ResetCanvasForEmptyScreen, so the two are called in pairs. A
// second call in a row would save the back button as shown, whatever it was before.
void GameManager::SetCanvasForScreen() {
  previousCameraShowState = screenShotCamera->IsShowing();
  previousBackButtonShowState = IsBackButtonShowing();
  screenShotCamera->ToggleButtonVisibility(State::Hidden);
  ToggleBackButtonVisibility(State::Visible);
}

void GameManager::ResetCanvasForEmptyScreen() {
  screenShotCamera->ToggleButtonVisibility(StateOf(previousCameraShowState));
  ToggleBackButtonVisibility(StateOf(previousBackButtonShowState));
}

// With an interval of 90, a reset at 12:00:00 lets a step back ask for an ad again from 12:01:30.
void GameManager::ResetInterstitialAdTimer() {
  nextInterstitialTime = engine::Time::WallTime() + std::chrono::seconds(interstitialInterval);
}

engine::Routine GameManager::RequestInterstitialAd(std::function<void()> action) {
  Ref<InterstitialAdViewer> viewer;
  const Ref<AdsHandler> ads = AdsHandler::Instance();
  if (!ads || !ads->ShowInterstitialAd(viewer)) co_return;
  ResetInterstitialAdTimer();
  // The wait also ends when the viewer itself is gone, so `action` still runs then.
  co_await engine::While([viewer] { return viewer && viewer->State() == AdLoadState::Showing; });
  if (action) action();
}

void GameManager::UpdateConsent() { pluginManager->UI().showConsentDialog({}); }

void GameManager::ShowExitDialog() {
  pluginManager->UI().showDialog("Zorpa", Localize("exit_message", "Do you want to exit?"),
                                 {Localize("yes", "Yes"), Localize("no", "No")}, [](int button) {
                                   // Buttons are numbered in the order of the list above, so 0 is
                                   // the yes.
                                   if (button == 0) engine::App::RequestQuit();
                                 });
}

// The default of 1 keeps the sound on until the player has stored a choice.
int GameManager::GlobalVolume() { return engine::Preferences::GetInt(GlobalVolumeKey, 1); }

void GameManager::SetGlobalVolume(int volume) {
  engine::Preferences::SetInt(GlobalVolumeKey, volume);
  engine::Log("");
}

// Reads `instance` directly, so that merely asking never creates the manager.
bool GameManager::IsTutorialModeActive() {
  return instance && instance->tutorialSystem && instance->tutorialSystem->isGameTutorialActive;
}

}  // namespace zorpa

#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/button_slide.h"
#include "app/scene_config.h"
#include "app/scene_stack.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

namespace zorpa {

class GameSceneDataScriptable;
class PluginManager;
class ScreenManager;
class ScreenShotCamera;
class SoundManager;
class TutorialSystem;

/// The app's persistent root: every scene switch starts here, and it owns the history, the back
/// button and the services that outlive a scene.
class GameManager : public engine::Component {
 public:
  using SceneType = zorpa::SceneType;

  /// Preference keys.
  static constexpr std::string_view GlobalVolumeKey = "Global_volume";
  static constexpr std::string_view TutorialStateKey = "TutorialState";

  static void Describe(engine::Schema<GameManager>& schema);

  /// Made from the template "GameManager" when there is none yet.
  static Ref<GameManager> Instance();

  /// Switches scene behind the loading transition. Dropped while another switch is loading, and for
  /// an unknown scene. An empty history stays empty: only `ChangeStack` seeds it.
  static void LoadScene(std::string sceneName, Json configData = {});
  static SceneType CurrentSceneType();

  /// Offers the press to an open dialog, to the open screen, then to the room, then goes back in
  /// the history.
  void OnBack();
  /// The history becomes the home screen and this scene.
  static void ChangeStack(std::string levelSelectScene, Json configData);
  /// The last name is the top.
  static void ChangeStack(const std::vector<std::string>& sceneNames);
  static void ChangeStack(SceneStack newStack);
  const SceneStack& History() const { return historyS; }

  static void ShowBackButton(bool show);
  void ToggleBackButtonVisibility(State newState);
  void ToggleBackButtonInteraction(bool value);
  bool IsBackButtonShowing() const { return backSlide.wanted == State::Visible; }
  void ChangeBackButtonVisual(Ref<engine::Sprite> sprite);
  void ResetBackButtonVisual();
  /// Rearranges the overlay's buttons for an open screen, and puts them back.
  void SetCanvasForScreen();
  void ResetCanvasForEmptyScreen();

  void ResetInterstitialAdTimer();
  /// Calls `action` once the ad has closed, and not at all when there is no ad to show.
  engine::Routine RequestInterstitialAd(std::function<void()> action);
  void UpdateConsent();
  void ShowExitDialog();

  /// The stored master volume: 0 or 1. Storing it does not apply it.
  static int GlobalVolume();
  static void SetGlobalVolume(int volume);

  Ref<TutorialSystem> CurrentTutorialSystem() const { return tutorialSystem; }
  static bool IsTutorialModeActive();
  Ref<GameSceneDataScriptable> GameSceneData() const { return gameSceneData; }

  /// Minutes played in this run, in ready-made rooms and in the player's own.
  inline static engine::AppStatic<double> preMadeTime;
  inline static engine::AppStatic<double> buildTime;

  Ref<SoundManager> soundManager;
  Ref<ScreenManager> screenManager;
  Ref<ScreenShotCamera> screenShotCamera;
  bool isRateUsDialogPopped = false;

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnQuitting() override;

 private:
  void OnUpdate() override;
  int HistoryCount() const { return historyS.Count(); }
  void GoToPreviousScene();

  inline static Ref<GameManager> instance;

  Ref<engine::Button> backButton;
  int interstitialInterval = 90;  ///< Seconds.
  Ref<Node> timerPanel;
  Ref<PluginManager> pluginManager;
  Ref<GameSceneDataScriptable> gameSceneData;
  Ref<Node> tutorialSystemPrefab;

  SceneStack historyS;
  std::chrono::system_clock::time_point nextInterstitialTime;
  Ref<TutorialSystem> tutorialSystem;
  Ref<engine::Sprite> defaultBackSprite;
  ButtonSlide backSlide{.wanted = State::Visible};
  bool previousCameraShowState = false;
  bool previousBackButtonShowState = false;
};

}  // namespace zorpa

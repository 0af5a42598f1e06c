/*
 * Leads from the launch through the intro to the home screen or the tutorial. One splash component
 * plays a clip and the other waits for a delay, and both then load the scene at the intro's build
 * index. There the last component waits for consent, plays its clip and hands over, whether the
 * clip ends, fails or is skipped. Clips share one helper, which treats an error as an end so that
 * a broken video can't strand the player.
 */
#include "navigation/intro.h"

#include "app/game_manager.h"
#include "app/game_update.h"
#include "app/localization.h"
#include "app/scene_builder.h"
#include "engine/audio/video_player.h"
#include "engine/platform/app.h"
#include "engine/platform/preferences.h"
#include "engine/scene/schema.h"
#include "engine/ui/text.h"
#include "services/ads_handler.h"

namespace zorpa {
namespace {

constexpr int kIntroBuildIndex = 1;
constexpr const char* kHomeScene = "HomeScreen";
constexpr const char* kTutorialScene = "TutorialSelectionScene";

// Single mode replaces the current scene, so whatever must outlive the load has to be made
// persistent first.
std::shared_ptr<const engine::SceneOperation> LoadIntro() {
  return engine::Scenes::Load(engine::Scenes::NameAt(kIntroBuildIndex), engine::LoadMode::Single);
}

/// A clip that can't be played counts as ended.
void PlayToEnd(engine::VideoPlayer& player, Ref<engine::Component> owner,
               std::function<void()> onEnded) {
  // Both handlers are in place before playback starts, so an early end or failure isn't missed.
  // Each keeps its own copy of the callback.
  player.OnEnded.Subscribe(owner, onEnded);
  player.OnError.Subscribe(owner, [onEnded](const std::string&) { onEnded(); });
  player.Play();
}

/// The update question shares the intro's scene, so leaving before it is done would take it away.
bool IsUpdaterShowing() {
  const Ref<GameUpdater> updater = engine::FindComponent<GameUpdater>();
  return updater && updater->IsShowing();
}

}  // namespace

void SplashScreen::Describe(engine::Schema<SplashScreen>& schema) {
  schema.Field("vp", &SplashScreen::vp)
      .Field("loadingPanel", &SplashScreen::loadingPanel)
      .Field("exit", &SplashScreen::exit);
}

void SplashScreen::OnStarted() {
  loadingPanel->SetActive(false);
  PlayToEnd(*vp, this, [this] { EndReached(); });
}

void SplashScreen::OnUpdate() {
  if (exit) engine::App::RequestQuit();
}

void SplashScreen::EndReached() {
  engine::Log("Loading Intro Video");
  // Another end event must not start a second load.
  vp->OnEnded.Unsubscribe(this);
  if (!SceneBuilder::IsSwitching()) Start(LoadSceneAsync());
}

engine::Routine SplashScreen::LoadSceneAsync() {
  // The routine belongs to this node, which would otherwise go with the old scene before the wait
  // below is over. Being persistent, the node must also destroy itself at the end.
  engine::MakePersistent(GetNode());
  const auto load = LoadIntro();
  loadingPanel->SetActive(true);
  while (!load->IsDone()) co_await engine::NextFrame();
  // Tested again because the panel may have gone with the old scene during the wait.
  if (loadingPanel) loadingPanel->SetActive(false);
  engine::Destroy(GetNode());
}

void SplashScreenLegacy::Describe(engine::Schema<SplashScreenLegacy>& schema) {
  schema.Field("loadingDelay", &SplashScreenLegacy::loadingDelay);
}

void SplashScreenLegacy::OnStarted() { After(engine::Seconds(loadingDelay), LoadIntro); }

void SkipVideo::Describe(engine::Schema<SkipVideo>& schema) {
  schema.Field("vp", &SkipVideo::vp)
      .Field("skipText", &SkipVideo::skipText)
      .Field("skipButton", &SkipVideo::skipButton)
      .Field("zorpaLoading", &SkipVideo::zorpaLoading)
      .Action("NextLevel", &SkipVideo::NextLevel);
}

void SkipVideo::OnStarted() {
  skipButton->SetActive(false);
  const Ref<AdsHandler> ads = AdsHandler::Instance();
  // Without an ads handler there is no consent to wait for, so the clip plays at once. Otherwise
  // it starts when the consent status is set.
  if (!ads || ads->IsConsentSettled()) return PlayIntroVideo();
  AdsHandler::OnConsentStatusSet->Subscribe(this, &SkipVideo::PlayIntroVideo);
}

void SkipVideo::PlayIntroVideo() {
  zorpaLoading->SetActive(false);
  Start(PlayIntroVideoRoutine());
}

// The skip button appears only after playback has been started, so a skip can't come before the
// player is set up.
engine::Routine SkipVideo::PlayIntroVideoRoutine() {
  co_await engine::NextFrame();
  PlayToEnd(*vp, this, [this] { EndReached(); });
  skipText->SetText(Localize("skip", "Skip"));
  skipButton->SetActive(true);
}

void SkipVideo::EndReached() {
  engine::Log("Loading HomeScene");
  NextLevel();
}

// The clip's end and the skip button both come here, possibly one after the other. The flag lets
// only the first start the routine, since a second would load the next scene twice.
void SkipVideo::NextLevel() {
  vp->Stop();
  if (!std::exchange(hasHandedOver, true)) Start(LoadTutorialScene());
}

engine::Routine SkipVideo::LoadTutorialScene() {
  // The button has done all it can, and the question may hold the intro for a long while.
  if (IsUpdaterShowing()) skipButton->SetActive(false);
  while (IsUpdaterShowing()) co_await engine::NextFrame();
  // An empty tutorial state counts as a first launch. It is only read here, so an intro that is
  // left before the state is saved leads to the tutorial again.
  const bool isFirstLaunch = engine::Preferences::GetString(GameManager::TutorialStateKey).empty();
  if (isFirstLaunch) {
    Json config;
    QX_JSONHelper::SetTownName(config, TownNames::Larkwick);
    QX_JSONHelper::SetSlotID(config, TownType::CustomTown);
    QX_JSONHelper::SetNextSceneType(config, SceneType::SCENE_SELECTION);
    GameManager::LoadScene(kTutorialScene, config);
    co_return;
  }
  co_await engine::NextFrame();
  // The stack is reset to the home scene alone before that scene loads. The tutorial branch
  // returns earlier and leaves the stack as it was.
  GameManager::ChangeStack(std::vector<std::string>{kHomeScene});
  GameManager::LoadScene(kHomeScene);
}

}  // namespace zorpa

/*
 * Carries out scene switches one at a time behind a transition. LoadScene stores a request, and
 * RunSwitches works through requests until none is left. Switch leaves the old room, shows an ad
 * if the config asks for one, closes the curtain, replaces the scene, and opens the curtain again.
 * The shown scene type, the pending request and the loading flag are shared by these steps, and
 * other classes read them through the static queries.
 */
#include "app/scene_builder.h"

#include <system_error>

#include "app/asset_loader.h"
#include "app/game_manager.h"
#include "app/scene_transition.h"
#include "app/screen_shot_camera.h"
#include "app/sound_manager.h"
#include "engine/audio/audio.h"
#include "engine/render/texture.h"
#include "engine/scene/assets.h"
#include "engine/scene/schema.h"
#include "entities/interactive_system.h"
#include "services/ads_handler.h"
#include "services/loving_the_game.h"
#include "services/plugin_manager.h"

namespace zorpa {
namespace {

constexpr std::string_view kBuilderTemplate = "templates/app/SceneBuilder";
constexpr std::string_view kShowInterstitial = "showInterstitial";

/// Whatever goes wrong in `step`, the switch must go on to lift its curtain.
engine::Routine Survive(engine::Routine step) {
  // std::system_error derives from std::exception, so its handler has to stand first or the
  // general one would take it.
  try {
    co_await step;
  } catch (const std::system_error& error) {
    engine::LogException(error);
  } catch (const std::exception& error) {
    engine::ReportError(nullptr, error);
  }
}

engine::Routine Finished(std::shared_ptr<const engine::SceneOperation> operation) {
  while (!operation->IsDone()) co_await engine::NextFrame();
}

Ref<engine::AudioSource> MusicOf(Ref<InteractiveSystem> room) {
  return room ? room->GetComponent<engine::AudioSource>() : nullptr;
}

Ref<LovingTheGame> RateUsTimer() { return PluginManager::Instance()->LovingTheGame(); }

}  // namespace

void SceneDelegate::Describe(engine::Schema<SceneDelegate>& schema) {
  schema.Field("sceneId", &SceneDelegate::sceneId);
}

engine::Routine SceneDelegate::OnSceneLoaded(Json configData) const {
  if (iSystem) co_await iSystem->OnSceneLoaded(configData);
}

engine::Routine SceneDelegate::OnSceneUnload() const {
  if (iSystem) co_await iSystem->OnSceneUnload();
}

// Points into the room's own component, so the result must not be kept beyond the room. It is null
// without a room or outside play mode.
Ref<GameSystemHandler> SceneDelegate::gameSystem() const {
  return iSystem && iSystem->IsPlayMode() ? &iSystem->gameplay : nullptr;
}

Ref<CreatorSystemHandler> SceneDelegate::creatorSystem() const {
  return iSystem && iSystem->IsCreateMode() ? &iSystem->creator : nullptr;
}

void SceneBuilder::Describe(engine::Schema<SceneBuilder>& schema) {
  schema.Field("sceneDelegate", &SceneBuilder::sceneDelegate)
      .Field("fakeLoadingPanel", &SceneBuilder::fakeLoadingPanel)
      .Field("LoadingScreenPrefab", &SceneBuilder::LoadingScreenPrefab);
}

Ref<SceneBuilder> SceneBuilder::Instance() {
  if (!instance) engine::Instantiate(engine::LoadAsset<Node>(kBuilderTemplate));
  return instance;
}

void SceneBuilder::OnCreated() {
  // A later copy passes its scene id to the persistent builder and then removes itself.
  if (instance) {
    instance->sceneDelegate.sceneId = sceneDelegate.sceneId;
    engine::Destroy(GetNode());
    return;
  }
  instance = this;
  sceneDelegate.iSystem = engine::FindComponent<InteractiveSystem>();
  engine::MakePersistent(GetNode());
  GetComponent<AssetLoader>()->Init();
}

bool SceneBuilder::IsSceneLoading() {
  // A stored request counts as loading too, which covers the time before RunSwitches has picked it
  // up.
  return instance && (instance->isLoading || instance->request);
}

// Stays true longer than IsSceneLoading, which already turns false when the curtain starts to
// open.
bool SceneBuilder::IsSwitching() { return instance && instance->loadingCoroutine; }

SceneType SceneBuilder::ShownType() { return instance ? instance->shownType : SceneType::NONE; }

void SceneBuilder::ShowBannerAd(AdPlacements placement) {
  const SceneType type = ShownType();
  if (type != SceneType::GAME_SCENE && type != SceneType::SCENE_SELECTION) return;
  if (GameManager::IsTutorialModeActive()) return;
  if (const auto ads = AdsHandler::Instance()) ads->ShowBannerAd(placement);
}

void SceneBuilder::HideBannerAd(AdPlacements placement) {
  if (const auto ads = AdsHandler::Instance()) ads->HideBannerAd(placement);
}

void SceneBuilder::LoadScene(std::string sceneName, Json configData) {
  if (IsSceneLoading()) return;
  request = {std::move(sceneName), std::move(configData)};
  // While the curtain opens, a new request is accepted although the routine still runs. The
  // routine is then not started twice; its loop takes the request when the current switch ends.
  if (!loadingCoroutine) loadingCoroutine = Start(RunSwitches());
}

engine::Routine SceneBuilder::RunSwitches() {
  while (request) {
    // The request is emptied before the switch begins, so one that arrives during the switch's
    // last phase is kept for the next round.
    const SceneStack::Entry next = *std::exchange(request, std::nullopt);
    isLoading = true;
    co_await Survive(Switch(next.sceneName, next.config));
    isLoading = false;
  }
}

engine::Routine SceneBuilder::Switch(std::string sceneName, Json config) {
  // Kept because shownType changes on the way, and Arrive needs to know which type was left.
  const SceneType left = shownType;
  const SceneType next = QX_JSONHelper::GetNextSceneType(config);
  currentConfigData = {};
  engine::Guard(this, [&] { BeginLeaving(next); });
  if (config[kShowInterstitial].AsBool()) {
    // Removed so that the flag does not reach the new room or stay in currentConfigData.
    config.Remove(kShowInterstitial);
    co_await Survive(ShowInterstitial(next));
  }
  // Runs before the assignment below because it tests the old type: NONE means that no switch has
  // shown a scene yet.
  Hush(next);
  shownType = next;

  const Ref<SceneTransition> transition = engine::Instantiate(LoadingScreenPrefab);
  co_await transition->OnEnter();
  // The panel hides the old scene between the ad and the curtain, so it goes only once the
  // transition has finished entering.
  fakeLoadingPanel->SetActive(false);
  // The old room has to finish here, since ReplaceScene points sceneDelegate at the new one.
  co_await Survive(sceneDelegate.OnSceneUnload());
  co_await Survive(ReplaceScene(sceneName, config));
  // Cleared before the curtain opens, so the back button and new requests already work during the
  // exit animation.
  isLoading = false;
  co_await transition->OnExit();
  engine::Destroy(transition->GetNode());

  engine::Guard(this, [&] { Arrive(left); });
  currentConfigData = config;
  OnNextSceneLoaded->Raise(sceneName);
  ShowBannerAd(AdPlacements::Default);
}

void SceneBuilder::BeginLeaving(SceneType next) {
  if (const auto timer = RateUsTimer(); timer && next != SceneType::GAME_SCENE) timer->StopTimer();
  HideBannerAd(AdPlacements::Default);
  // shownType still names the scene being left; only a game scene has a screenshot camera to close
  // and events to send.
  if (shownType != SceneType::GAME_SCENE) return;
  GameManager::Instance()->screenShotCamera->OnSceneUnload();
  if (sceneDelegate.iSystem) sceneDelegate.iSystem->SendAnalyticsEvents();
}

engine::Routine SceneBuilder::ShowInterstitial(SceneType next) {
  Ref<InterstitialAdViewer> viewer;
  const Ref<AdsHandler> ads = AdsHandler::Instance();
  if (!ads || !ads->ShowInterstitialAd(viewer)) co_return;
  // From here ShownType reports the next scene, although the old one is still loaded behind the
  // panel.
  shownType = next;
  fakeLoadingPanel->SetActive(true);
  co_await engine::While([viewer] { return viewer && viewer->State() == AdLoadState::Showing; });
  // Reset after the ad has closed, so its own running time does not count towards the interval.
  GameManager::Instance()->ResetInterstitialAdTimer();
}

void SceneBuilder::Hush(SceneType next) {
  const Ref<GameManager> game = GameManager::Instance();
  if (shownType != SceneType::NONE) {
    if (const auto music = MusicOf(sceneDelegate.iSystem)) music->Stop();
    game->soundManager->ToggleAudioSource(false);
  }
  if (next != SceneType::GAME_SCENE) game->screenShotCamera->ToggleButtonVisibility(State::Hidden);
}

engine::Routine SceneBuilder::ReplaceScene(std::string sceneName, Json config) {
  // Read before loading, because the new scene becomes the active one further down. Additive
  // loading keeps the old scene until it is unloaded explicitly.
  const Ref<engine::Scene> old = engine::Scenes::Active();
  const auto load = engine::Scenes::Load(sceneName, engine::LoadMode::Additive);
  co_await Finished(load);
  // The old room has packed up, so it goes even when the new one failed to load.
  co_await Finished(engine::Scenes::Unload(old));
  // After a failed load there is no scene to activate.
  if (load->LoadedScene()) engine::Scenes::SetActive(load->LoadedScene());
  sceneDelegate.iSystem = FetchObjectFromScene<InteractiveSystem>(load->LoadedScene());
  co_await sceneDelegate.OnSceneLoaded(config);
}

void SceneBuilder::Arrive(SceneType left) {
  const Ref<GameManager> game = GameManager::Instance();
  const Ref<InteractiveSystem> room = sceneDelegate.iSystem;
  const bool inRoom = shownType == SceneType::GAME_SCENE;
  if (const auto music = MusicOf(room); music && shownType != SceneType::NONE) music->Play();
  // Hush switched this source off; it comes back only in rooms and in the character creator.
  if (inRoom || shownType == SceneType::CHARACTER_CREATOR)
    game->soundManager->ToggleAudioSource(true);
  // Build mode slides the back button away, and the back key can leave the room like that.
  if (left == SceneType::GAME_SCENE && !inRoom && !GameManager::IsTutorialModeActive()) {
    game->ToggleBackButtonVisibility(State::Visible);
  }
  // Done after the old scene is unloaded, when its textures are no longer held by it.
  engine::ReleaseUnusedTextures();
  engine::Assets::ForgetDefinitions();
  // What follows applies to game scenes only: the camera is set up for the new room, and the
  // rating dialog gets its chance.
  if (!inRoom) return;
  if (room) game->screenShotCamera->SetUpScreenShotCamera(room);
  if (const auto timer = RateUsTimer()) timer->TryShowDialog();
}

}  // namespace zorpa

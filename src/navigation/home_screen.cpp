/*
 * Drives the home screen: it greets the player, keeps the sound button in step with the global
 * volume, carries out the commands of the settings panel and leaves for the next scene. Creation
 * hooks up the play button, and the start fetches the settings animator that opening and closing
 * the panel rely on. Timed work, such as the music's fade, the greeting and the departure, runs in
 * routines, so none of it holds up a frame.
 */
#include "navigation/home_screen.h"

#include "app/game_manager.h"
#include "app/localization.h"
#include "app/screen_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/platform/app.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "services/consent_dialog.h"
#include "services/feedback_form.h"
#include "services/more_apps.h"
#include "services/plugin_manager.h"
#include "services/ui_manager.h"

namespace zorpa {
namespace {

constexpr float kMusicFadeSeconds = 1;
constexpr float kGreetingDelay = 0.5f;
constexpr float kLeavingDelay = 0.2f;

// Time is added before the volume is set, and the ratio is clamped, so the last step lands on the
// target even if it overshoots the duration. Halfway to a target of 1 the volume is 0.2 + 0.5 *
// 0.8 = 0.6. A duration of zero leaves the volume untouched.
engine::Routine StartFade(Ref<engine::AudioSource> source, float duration, float targetVolume) {
  constexpr float kStartVolume = 0.2f;
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += engine::Time::kDelta;
    source->SetVolume(std::lerp(kStartVolume, targetVolume, engine::Clamp01(elapsed / duration)));
    co_await engine::NextFrame();
  }
}

}  // namespace

void HomeScreenPlayBtn::Describe(engine::Schema<HomeScreenPlayBtn>& schema) {
  using Self = HomeScreenPlayBtn;
  schema.Requires<engine::Button>()
      .Field("sceneName", &Self::sceneName)
      .Field("playButton", &Self::playButton)
      .Field("settingsButtons", &Self::settingsButtons)
      .Field("resetGameText", &Self::resetGameText)
      .Field("privacyPolicyText", &Self::privacyPolicyText)
      .Field("audioSource", &Self::audioSource)
      .Field("animator", &Self::animator)
      .Field("musicButton", &Self::musicButton)
      .Field("musicOnSprite", &Self::musicOnSprite)
      .Field("musicOffSprite", &Self::musicOffSprite)
      .Field("content_scroll", &Self::content_scroll)
      .Field("contentCanvas", &Self::contentCanvas)
      .Action("LoadFeedBackPanel", &Self::LoadFeedBackPanel)
      .Action("OnButtonClick", &Self::OnButtonClick)
      .Action("ToggleSound", &Self::ToggleSound);
}

void HomeScreenPlayBtn::OnCreated() {
  GetComponent<engine::Button>()->OnClick.Subscribe(this, &HomeScreenPlayBtn::StartGame);
  // The exchange reads the flag and sets it in one step: the visit that sets it plays `anim0`, and
  // later ones play `anim1`. The flag is static because this component goes away with its scene.
  animator->Play(std::exchange(*firstTimeVisited, true) ? "anim1" : "anim0");
}

void HomeScreenPlayBtn::OnStarted() {
  settingAnim = settingsButtons->GetComponent<engine::Animator>();
  settingsButtons->SetActive(true);
  UpdateSoundButtons();
  InitMoreApps();
  if (audioSource) Start(StartFade(audioSource, kMusicFadeSeconds, 1));
  // Outside debug builds an empty sink swallows log messages from here on, in other scenes too.
  if (!engine::App::IsDebugBuild()) engine::SetLogSink([](engine::LogLevel, std::string_view) {});
  resetGameText->SetText(Localize("reset_game", "Reset Game"));
  privacyPolicyText->SetText(Localize("update_consent", "Update Consent"));
  Start(Greet());
}

void HomeScreenPlayBtn::InitMoreApps() const {
  PluginManager::Instance()->MoreAppsThumb().DisplayMoreAppsThumb_Scroll(content_scroll,
                                                                         contentCanvas);
}

// The dialog is not awaited, so the play button starts moving whether or not the player has
// answered it.
engine::Routine HomeScreenPlayBtn::Greet() {
  co_await engine::Seconds(kGreetingDelay);
  if (!ConsentDialog::IsConsentAgreed()) PluginManager::Instance()->UI().showConsentDialog({});
  AnimatePlayButton();
}

// The wiggle is joined to the swell, so both run together. The rest is appended after them and
// keeps the button still for 2.2 seconds before the sequence repeats.
void HomeScreenPlayBtn::AnimatePlayButton() {
  using namespace engine::Tweens;
  constexpr Vector3 kSwell{0.15f};
  constexpr Vector3 kWiggle{0, 0, 25};
  constexpr float kRestSeconds = 2.2f;
  NewSequence(this)
      .Append(PunchScale(playButton, kSwell, 0.7f, 2, 1).SetEase(engine::Ease::OutQuad))
      .Join(PunchRotation(playButton, kWiggle, 1, 3, 0.75f).SetEase(engine::Ease::InQuad))
      .AppendInterval(kRestSeconds)
      .SetLoops(engine::Tween::kForever);
}

// The settings are hidden first, so their buttons can't be used during the short delay before the
// scene changes.
void HomeScreenPlayBtn::StartGame() {
  settingsButtons->SetActive(false);
  Start(OutTransition());
}

engine::Routine HomeScreenPlayBtn::OutTransition() {
  // The promotion strip's routine is stopped before the wait, so it no longer runs while the
  // screen is being left.
  PluginManager::Instance()->MoreAppsThumb().moreAppsRoutine.Stop();
  co_await engine::Seconds(kLeavingDelay);
  Json config;
  QX_JSONHelper::SetNextSceneType(config, SceneType::SCENE_SELECTION);
  QX_JSONHelper::SetSceneIDName(config, sceneName);
  GameManager::LoadScene(sceneName, config);
}

// Fixed commands are compared whole, and the prefix test comes last. It matches `https` as well as
// `http`, and the entire command is then handed on as the address, moved because nothing reads it
// afterwards.
void HomeScreenPlayBtn::OnButtonClick(std::string command) {
  if (command == "open settings") {
    OpenSettings();
  } else if (command == "close settings") {
    CloseSettings();
  } else if (command == "update consent") {
    GameManager::Instance()->UpdateConsent();
    CloseSettings();
  } else if (command == "reset zorpa") {
    ResetZorpaWorld();
  } else if (command.starts_with("http")) {
    OpenForGrownUp(std::move(command));
  }
}

// The form's function is passed on, not called, so it opens only if the grown-up check lets it.
void HomeScreenPlayBtn::LoadFeedBackPanel() { AskGrownUp(this, &FeedbackForm::Open); }

void HomeScreenPlayBtn::OpenSettings() const { settingAnim->Play("SettingButtonOnAnim"); }

void HomeScreenPlayBtn::CloseSettings() const { settingAnim->Play("SettingButtonOffAnim"); }

// Erasing every room and character is for a grown-up to choose.
void HomeScreenPlayBtn::ResetZorpaWorld() const {
  // This body runs only once the check is passed. Until then the settings panel stays as it is.
  AskGrownUp(this, [this] {
    const Ref<UIScreen> screen = ScreenManager::LoadScreen("GameUpdate");
    CloseSettings();
    ScreenManager::SetScreen(screen);
  });
}

void HomeScreenPlayBtn::ToggleSound() {
  // The volume is treated as a switch: anything but 0 becomes 0, and 0 becomes 1.
  GameManager::SetGlobalVolume(GameManager::GlobalVolume() == 0 ? 1 : 0);
  UpdateSoundButtons();
}

// Called at the start and after each toggle, so that the listener's volume and the button's
// picture both follow the stored value.
void HomeScreenPlayBtn::UpdateSoundButtons() const {
  const int volume = GameManager::GlobalVolume();
  engine::Audio::SetListenerVolume(static_cast<float>(volume));
  musicButton->SetSprite(volume != 0 ? musicOnSprite : musicOffSprite);
}

}  // namespace zorpa

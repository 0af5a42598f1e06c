/*
 * Drives the steps that take the player into the tutorial's room and the one that ends the
 * tutorial. The first two look up their cell or popup on construction, subscribe to it in
 * InitEvent and let go in ExitEvent; if the lookup finds nothing, they don't subscribe to it. The
 * last plays a tween sequence and then waits for a tap, which switches the tutorial off and loads
 * the theme list.
 */
#include "navigation/tutorial/scene_actions.h"

#include "app/game_manager.h"
#include "app/scene_builder.h"
#include "app/screen_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "entities/interactive_system.h"
#include "entities/scrolling_object.h"
#include "navigation/selection_popups.h"
#include "navigation/theme_cell.h"
#include "navigation/tutorial/tutorial_system.h"

namespace zorpa {

ThemeButtonTapAction::ThemeButtonTapAction()
    : tutorialThemeItem(engine::FindComponent<ThemeDataCell>()) {}

void ThemeButtonTapAction::InitEvent() {
  if (!tutorialThemeItem) return;
  tutorialThemeItem->OnSlotSelected.Subscribe(this, &ThemeButtonTapAction::SlotAreaClicked);
}

void ThemeButtonTapAction::ExitEvent() {
  HideCameraButton();
  if (tutorialThemeItem) tutorialThemeItem->OnSlotSelected.Unsubscribe(this);
}

ThemeBGSelectAction::ThemeBGSelectAction()
    : themePopUpScreen(ScreenManager::CurrentScreen().As<BGSelectionPopUp>()) {}

void ThemeBGSelectAction::InitEvent() {
  if (!themePopUpScreen) return;
  themePopUpScreen->OnBGSelected.Subscribe(this, &ThemeBGSelectAction::ThemeSelected);
}

// Choosing a background only arms the second half of the step. IsPerformed stays false until
// NewSceneLoaded runs, so the step lasts through the loading.
void ThemeBGSelectAction::ThemeSelected() {
  // The driver subscribed earlier, so it has found the room by the time this is called.
  SceneBuilder::OnNextSceneLoaded->Subscribe(this, &ThemeBGSelectAction::NewSceneLoaded);
}

void ThemeBGSelectAction::NewSceneLoaded(const std::string&) {
  IsPerformed = true;
  HideCameraButton();
  tutorial->iSystem->scrollingListner->lockX = true;
}

void ThemeBGSelectAction::ExitEvent() {
  SceneBuilder::OnNextSceneLoaded->Unsubscribe(this);
  if (themePopUpScreen) themePopUpScreen->OnBGSelected.Unsubscribe(this);
}

void TutorialCompleteAction::InitEvent() {
  using namespace engine::Tweens;
  constexpr Vector3 kPlace{0, 0, 5};
  constexpr float kDelay = 0.25f;
  constexpr float kSeconds = 0.5f;
  const Ref<Node> panel = engine::Instantiate(panelTemplate, CameraNode());
  panel->SetLocalPosition(kPlace);
  panel->SetLocalScale(Vector3{0});
  // The dimming fades from 0.25 to 0.75 seconds and the panel grows from 1 to 1.5. The click is
  // subscribed to only on completion, so a tap on the growing panel doesn't leave the scene.
  NewSequence(this)
      .AppendInterval(kDelay)
      .Append(Tint(alphaRenderer, kUndimmed, kSeconds).SetEase(engine::Ease::InOutSine))
      .AppendInterval(kDelay)
      .Append(Scale(panel, Vector3{1}, kSeconds).SetEase(engine::Ease::OutBack))
      .OnComplete([this, panel] {
        panel->GetComponentInChildren<engine::PointerTrigger>()->OnClick.Subscribe(
            this, [this](const engine::PointerEvent&) { PointerClickDelegate(); });
      });
}

void TutorialCompleteAction::PointerClickDelegate() {
  constexpr const char* kThemeList = "ThemeSelectionScene";
  // Further taps may arrive before the scene changes, and must not start a second load.
  if (std::exchange(IsPerformed, true)) return;
  tutorial->ToggleTutorialState(false);
  Json config;
  QX_JSONHelper::SetNextSceneType(config, SceneType::SCENE_SELECTION);
  QX_JSONHelper::SetSceneIDName(config, kThemeList);
  GameManager::ChangeStack(std::vector<std::string>{"HomeScreen"});
  GameManager::LoadScene(kThemeList, config);
  HideCameraButton();
}

}  // namespace zorpa

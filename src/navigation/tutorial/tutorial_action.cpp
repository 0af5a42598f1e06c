/*
 * Supplies what the tutorial's steps have in common: access to the driver's hand, highlight and
 * dimming sprite, and the helpers that place and animate them. The hand and highlight are shared
 * by successive steps, so ExitEvent has to leave them hidden for the next one.
 */
#include "navigation/tutorial/tutorial_action.h"

#include "app/game_manager.h"
#include "app/screen_shot_camera.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "entities/interactive_system.h"
#include "navigation/tutorial/tutorial_system.h"

namespace zorpa {

// The other members are read through `tutorial`, and the animator through `handTransform`, so
// those two must stay declared ahead of what depends on them.
TutorialAction::TutorialAction()
    : tutorial(TutorialSystem::Instance),
      handTransform(tutorial->handTransform),
      palette(tutorial->creatorPalette),
      highLightMaskTransform(tutorial->highLightMaskTransform),
      alphaRenderer(tutorial->alphaSpriteRenderer),
      handAnimator(handTransform->GetComponent<engine::Animator>()) {}

void TutorialAction::ExitEvent() {
  ResetHighLightMask();
  handTransform->SetActive(false);
}

void TutorialAction::HideCameraButton() {
  GameManager::Instance()->screenShotCamera->ToggleButtonVisibility(State::Hidden);
}

engine::Tween TutorialAction::Grow(Ref<Node> mask) {
  constexpr float kSeconds = 0.4f;
  mask->SetLocalScale(Vector3{0});
  return engine::Tweens::Scale(mask, Vector3{1}, kSeconds).SetEase(engine::Ease::OutBack);
}

// Sets position and rotation but not scale, which stays with the caller or a running tween.
void TutorialAction::Attach(Ref<Node> node, Ref<Node> parent, Vector3 localPosition) {
  node->SetParent(parent, false);
  node->SetLocalPosition(localPosition);
  node->SetLocalRotation(engine::kNoRotation);
}

void TutorialAction::Reveal(std::function<void()> then) {
  reveal = Grow(highLightMaskTransform).SetOwner(this).OnComplete(std::move(then));
}

void TutorialAction::ResetHighLightMask() {
  // Killed before the scale is set, or the tween would grow the highlight again and its callback
  // would act for a step that has ended.
  reveal.Kill();
  highLightMaskTransform->SetLocalScale(Vector3{0});
}

void TutorialAction::ResetAlphaSprite() const { alphaRenderer->SetColor(kUndimmed); }

Ref<Node> TutorialAction::CameraNode() const { return tutorial->iSystem->Camera()->GetNode(); }

Vector3 TutorialAction::InCameraSpace(Vector3 worldPoint) const {
  return CameraNode()->InverseTransformPoint(worldPoint);
}

}  // namespace zorpa

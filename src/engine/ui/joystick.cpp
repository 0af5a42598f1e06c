/*
 * Turns one finger's place over the base into a direction and moves the knob to match. The first
 * finger down holds the stick until it lifts or the component is disabled, and others are ignored
 * meanwhile. Letting go zeroes the direction at once, while the knob takes a moment to return.
 */
#include "engine/ui/joystick.h"

#include "engine/scene/schema.h"

namespace engine {
namespace {

/// How far the knob's centre goes, as a share of the base's width.
constexpr float kReach = 0.33f;
constexpr float kSpringBackSeconds = 0.25f;

}  // namespace

void Joystick::Describe(Schema<Joystick>& schema) {
  schema.Field("knob", &Joystick::knob).Requires<RectTransform>();
}

void Joystick::OnPointerDown(const PointerEvent& event) {
  if (!pointer) pointer = event.pointerId;
  OnDrag(event);
}

void Joystick::OnDrag(const PointerEvent& event) {
  if (pointer != event.pointerId) return;
  const Ref<RectTransform> base = GetComponent<RectTransform>();
  const float reach = base->Size().x * kReach;
  if (reach <= 0) return;
  // On a base 300 wide the reach is 99, so a finger 49.5 to the right of the centre gives (0.5,
  // 0).
  direction = (base->ScreenToLocal(event.position) - base->LocalRect().Center()) / reach;
  if (glm::length(direction) > 1) direction = Normalized(direction);
  if (!knob) return;
  // A spring-back that is still running would pull the knob away from the finger.
  Tweens::Kill(knob->GetNode());
  knob->SetAnchoredPosition(direction * reach);
}

void Joystick::OnPointerUp(const PointerEvent& event) {
  if (pointer == event.pointerId) LetGo();
}

void Joystick::LetGo() {
  pointer.reset();
  direction = {};
  if (knob) Tweens::AnchoredPosition(knob, {}, kSpringBackSeconds).SetEase(Ease::OutBack);
}

}  // namespace engine

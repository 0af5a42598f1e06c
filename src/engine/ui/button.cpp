/*
 * Turns pointer events into clicks and animates the press through a drawn scale that leaves the
 * node's transform alone. A tap and a call of Click both end in the virtual OnClicked, where a
 * button runs its actions and a toggle flips. Bindings from content run before listeners in code.
 * PointerTrigger has no such state and passes events on.
 */
#include "engine/ui/button.h"

#include "engine/audio/audio.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

constexpr float kDipSeconds = 0.06f;
constexpr float kSpringBackSeconds = 0.45f;

/// By value, as an action may change the list.
void InvokeAll(std::vector<ActionBinding> bindings) {
  for (const ActionBinding& binding : bindings) binding.Invoke();
}

}  // namespace

void Selectable::Describe(Schema<Selectable>& schema) {
  schema.Field("interactable", &Selectable::interactable)
      .Field("pressedScale", &Selectable::pressedScale)
      .Field("disabledAlpha", &Selectable::disabledAlpha)
      .Field("sound", &Selectable::sound)
      .Action("Click", &Selectable::Click)
      .Requires<RectTransform>();
}

void Selectable::Click() {
  if (interactable && IsActiveAndEnabled()) OnClicked();
}

void Selectable::OnPointerDown(const PointerEvent&) {
  if (interactable) ScaleTo(pressedScale, kDipSeconds);
}

void Selectable::OnPointerUp(const PointerEvent&) {
  // Does not ask for interactable, so a control switched off while pressed still springs back.
  // Testing the motion catches a dip that has not changed the scale yet.
  if (drawnScale != 1 || motion) ScaleTo(1, kSpringBackSeconds).SetEase(Ease::OutElastic);
}

void Selectable::OnPointerClick(const PointerEvent&) {
  if (!interactable) return;
  // The shortest tap is over before the dip shows.
  drawnScale = pressedScale;
  ScaleTo(1, kSpringBackSeconds).SetEase(Ease::OutElastic);
  Audio::PlayOneShot(sound);
  Click();
}

// Without the reset, a control disabled in mid-dip would come back shrunken.
void Selectable::OnDisabled() {
  motion.Kill();
  drawnScale = 1;
}

// Starts from the scale drawn now, so a reversal in mid-motion does not jump. The old motion is
// killed first, or two would write the same value.
Tween Selectable::ScaleTo(float scale, float seconds) {
  motion.Kill();
  motion = Tweens::Value(this, drawnScale, scale, seconds, [this](float now) { drawnScale = now; });
  return motion;
}

void Button::Describe(Schema<Button>& schema) { schema.Field("onClick", &Button::onClick); }

void Button::OnClicked() {
  InvokeAll(onClick);
  OnClick.Raise();
}

void Toggle::Describe(Schema<Toggle>& schema) {
  schema.Field("isOn", &Toggle::isOn)
      .Field("onMark", &Toggle::onMark)
      .Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::SetOn(bool value) {
  // Also ends the recursion when a listener sets the same value again.
  if (value == isOn) return;
  SetOnWithoutNotify(value);
  // The value is filled into a copy. In the stored binding it would stick: after a first change to
  // true, a later change to false would still pass true.
  std::vector<ActionBinding> bindings = onValueChanged;
  for (ActionBinding& binding : bindings) {
    if (binding.argument.IsNull()) binding.argument = value;
  }
  InvokeAll(std::move(bindings));
  OnValueChanged.Raise(value);
}

// Has no early return for an unchanged value, because OnCreated passes the current one to bring
// the mark in line with it.
void Toggle::SetOnWithoutNotify(bool value) {
  isOn = value;
  if (onMark) onMark->SetActive(value);
}

void PointerTrigger::Describe(Schema<PointerTrigger>& schema) {
  schema.Field("onClick", &PointerTrigger::onClick).Requires<RectTransform>();
}

void PointerTrigger::OnPointerUp(const PointerEvent& event) { OnUp.Raise(event); }

void PointerTrigger::OnPointerClick(const PointerEvent& event) {
  InvokeAll(onClick);
  OnClick.Raise(event);
}

void PointerTrigger::OnPointerExit(const PointerEvent& event) { OnExit.Raise(event); }

}  // namespace engine

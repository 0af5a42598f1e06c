#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "engine/scene/actions.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class AudioClip;

/// A control that dips under the finger and springs back, and may sound when it is clicked.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler {
 public:
  static void Describe(Schema<Selectable>& schema);

  Ref<RectTransform> GetRect() const { return GetComponent<RectTransform>(); }
  /// One that is not still takes pointers, but does not answer them, and is drawn faded.
  bool Interactable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }

  /// Does what a tap does, but for the sound; nothing while inactive or not interactable.
  void Click();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  /// How the canvas draws it. The node's own scale is left to the game.
  float DrawnScale() const { return drawnScale; }
  float DrawnAlpha() const { return interactable ? 1 : disabledAlpha; }

 protected:
  virtual void OnClicked() = 0;
  void OnDisabled() override;

 private:
  Tween ScaleTo(float scale, float seconds);

  bool interactable = true;
  float pressedScale = 0.88f;
  float disabledAlpha = 0.5f;
  Ref<AudioClip> sound;
  float drawnScale = 1;
  Tween motion;
};

class Button : public Selectable {
 public:
  static void Describe(Schema<Button>& schema);

  /// Raised after the bindings from content.
  Event<> OnClick;

 protected:
  void OnClicked() override;

 private:
  std::vector<ActionBinding> onClick;
};

class Toggle final : public Selectable {
 public:
  static void Describe(Schema<Toggle>& schema);

  bool IsOn() const { return isOn; }
  /// Tells the listeners when that changes it.
  void SetOn(bool value);
  void SetOnWithoutNotify(bool value);

  Event<bool> OnValueChanged;

 private:
  void OnCreated() override { SetOnWithoutNotify(isOn); }
  void OnClicked() override { SetOn(!isOn); }

  bool isOn = false;
  Ref<Node> onMark;  ///< Active while it is on.
  /// One without an argument is given the new value.
  std::vector<ActionBinding> onValueChanged;
};

/// Turns the pointer events of its rectangle into events. Content can bind the click.
class PointerTrigger final : public Component,
                             public IPointerUpHandler,
                             public IPointerClickHandler,
                             public IPointerExitHandler {
 public:
  static void Describe(Schema<PointerTrigger>& schema);

  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

  Event<const PointerEvent&> OnUp;
  Event<const PointerEvent&> OnClick;
  Event<const PointerEvent&> OnExit;

 private:
  std::vector<ActionBinding> onClick;
};

}  // namespace engine

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/vocabulary.h"
#include "engine/animation/tween.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace zorpa {

class TutorialCreatorPalette;
class TutorialSystem;

/// One step of the tutorial: it points at something, lets the player use it, and waits. It is made
/// just before it starts, and takes the driver's objects as they are then.
class TutorialAction : public engine::Object {
 public:
  /// The hand's animation states.
  static constexpr std::string_view Hold = "hold";
  static constexpr std::string_view Tap = "tap";
  static constexpr Color kUndimmed{0, 0, 0, 0};

  static void HideCameraButton();

  TutorialAction();

  virtual void InitEvent() = 0;
  virtual void UpdateEvent() {}
  /// Takes the hand and the highlight away.
  virtual void ExitEvent();

  std::string DebugName() const override { return eventName; }

  std::string eventName;
  bool IsPerformed = false;

 protected:
  /// Grows a highlight from nothing.
  static engine::Tween Grow(Ref<Node> mask);
  /// Hangs `node` from `parent`, unturned.
  static void Attach(Ref<Node> node, Ref<Node> parent, Vector3 localPosition = Vector3{0});

  /// Grows the highlight and then calls `then`, unless the step is left first.
  void Reveal(std::function<void()> then);
  void ResetHighLightMask();
  void ResetAlphaSprite() const;
  Ref<Node> CameraNode() const;
  Vector3 InCameraSpace(Vector3 worldPoint) const;

  Ref<TutorialSystem> tutorial;
  Ref<Node> handTransform;
  Ref<TutorialCreatorPalette> palette;
  Ref<Node> highLightMaskTransform;
  Ref<engine::SpriteRenderer> alphaRenderer;
  Ref<engine::Animator> handAnimator;

 private:
  engine::Tween reveal;
};

}  // namespace zorpa

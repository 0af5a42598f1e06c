#pragma once

#include <functional>
#include <type_traits>

#include "engine/animation/easing.h"
#include "engine/core/color.h"
#include "engine/core/routine.h"
#include "engine/scene/node.h"

namespace engine {

namespace detail {
class TweenTask;
}

enum class LoopType { Restart, Yoyo };

/// A handle to a change over time, made by a function of `Tweens`. It tests true until the tween
/// ends, every call on an ended one is harmless, and awaiting it waits for the end.
///
///     Tweens::Scale(node, Vector3{0}, 0.25f).SetEase(Ease::InBack).OnComplete([this] { … });
///
/// Tweens update in the order of creation, run on inactive nodes and die with their target.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(Ref<detail::TweenTask> task) : task(task) {}

  explicit operator bool() const { return static_cast<bool>(task); }

  /// The default is `OutQuad`.
  Tween SetEase(Ease ease) const;
  /// The start value is read when the delay is over.
  Tween SetDelay(float seconds) const;
  /// `count` is the number of cycles in all, or `kForever`.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  /// It also dies with `owner`: for callbacks that capture something other than the target.
  Tween SetOwner(Ref<const Object> owner) const;

  Tween OnStart(std::function<void()> callback) const;
  /// At the end of every cycle.
  Tween OnCycle(std::function<void()> callback) const;
  Tween OnComplete(std::function<void()> callback) const;

  /// Ends it where it is, or with `complete` jumps to the end and runs the completion callback.
  void Kill(bool complete = false) const;

  bool await_ready() const noexcept { return !task; }
  void await_suspend(detail::RoutineFrame frame) const;
  void await_resume() const noexcept {}

 protected:
  friend class Sequence;

  Ref<detail::TweenTask> task;
};

/// Tweens played as one. A part must be newly made and finite; its own delay and loops count.
class Sequence : public Tween {
 public:
  using Tween::Tween;

  /// After all that is there.
  Sequence Append(Tween part) const;
  /// Together with the part appended last.
  Sequence Join(Tween part) const;
  Sequence Insert(float atSeconds, Tween part) const;
  Sequence AppendInterval(float seconds) const;
};

namespace Tweens {

/// Given the eased progress, which may overshoot 0..1.
using Apply = std::function<void(float)>;
/// What all the others are made of. `begin` runs at the start and gives the function that applies.
Tween Create(Ref<const Object> target, float seconds, std::function<Apply()> begin);

/// From what `get()` gives at the start to `to`, through `set(value)`.
template <class T, class Get, class Set>
Tween To(Ref<const Object> target, Get get, Set set, T to, float seconds) {
  return Create(target, seconds, [=]() -> Apply {
    return [set, to, from = T(get())](float t) { set(t == 1 ? to : LerpUnclamped(from, to, t)); };
  });
}
template <class T, class Set>
Tween Value(Ref<const Object> target, T from, std::type_identity_t<T> to, float seconds, Set set) {
  return To(
      target, [from] { return from; }, set, to, seconds);
}
/// Only waits, then calls.
Tween Delay(Ref<const Object> target, float seconds, std::function<void()> callback);

Tween Move(Ref<Node> node, Vector3 to, float seconds);
Tween LocalMove(Ref<Node> node, Vector3 to, float seconds);
/// To angles in degrees, the shorter way round.
Tween Rotate(Ref<Node> node, Vector3 to, float seconds);
Tween Scale(Ref<Node> node, Vector3 to, float seconds);

/// For whatever has `GetColor` and `SetColor`. The tweens of UI rectangles and of volume are
/// declared beside `RectTransform` and `AudioSource`.
template <class T>
Tween Tint(Ref<T> target, Color to, float seconds) {
  return To(
      target, [=] { return target->GetColor(); }, [=](Color color) { target->SetColor(color); }, to,
      seconds);
}
template <class T>
Tween Fade(Ref<T> target, float alpha, float seconds) {
  return To(
      target, [=] { return target->GetColor().a; },
      [=](float a) { target->SetColor(target->GetColor().WithAlpha(a)); }, alpha, seconds);
}

/// Pushes the local value away by `punch` and swings back to where it was, `vibrato` times a
/// second, overshooting the start by the share `elasticity`.
Tween PunchPosition(Ref<Node> node, Vector3 punch, float seconds, int vibrato = 10,
                    float elasticity = 1);
Tween PunchRotation(Ref<Node> node, Vector3 punch, float seconds, int vibrato = 10,
                    float elasticity = 1);
Tween PunchScale(Ref<Node> node, Vector3 punch, float seconds, int vibrato = 10,
                 float elasticity = 1);
/// Rattles about z by up to `strength` degrees, fading out. `randomness` is 0 (even) to 180.
Tween ShakeRotation(Ref<Node> node, float seconds, float strength, int vibrato = 10,
                    float randomness = 90);

Sequence NewSequence(Ref<const Object> target);

/// Kills every tween of a target. Those of a transform or a UI rectangle belong to its node.
void Kill(Ref<const Object> target, bool complete = false);

/// The tween phase of a step.
void Update();

}  // namespace Tweens

}  // namespace engine

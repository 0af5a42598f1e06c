/*
 * Two scale effects started by taps. One listens to another prop's state event and grows its node
 * on odd states; the other answers its own tap by popping a picture out and back. Both keep the
 * handle of their routine, the first to cut a running growth short, the second to turn down taps
 * while it is set.
 */
#include "props/gadgets/tap_effects.h"

#include "engine/animation/tween.h"
#include "engine/scene/schema.h"

namespace zorpa {
namespace {

constexpr float kPopSeconds = 0.5f;
constexpr float kPopHoldSeconds = 0.85f;

}  // namespace

void ScaleObjectActionOnTap::Describe(engine::Schema<ScaleObjectActionOnTap>& schema) {
  schema.Field("easingFunction", &ScaleObjectActionOnTap::easingFunction)
      .Field("tappableObject", &ScaleObjectActionOnTap::tappableObject)
      .Field("scaleUp", &ScaleObjectActionOnTap::scaleUp)
      .Field("scaleSpeed", &ScaleObjectActionOnTap::scaleSpeed);
}

void ScaleObjectActionOnTap::OnCreated() {
  tappableObject->OnTapped.Subscribe(this, &ScaleObjectActionOnTap::ScaleOjbectOnTap);
}

// Scale() starts from whatever scale the node has, so this zero makes the first growth rise from
// nothing.
void ScaleObjectActionOnTap::OnStarted() { GetNode()->SetLocalScale(IEntity::VECTORZERO); }

void ScaleObjectActionOnTap::ScaleOjbectOnTap(int currentState) {
  // Stopped first, so that two routines never write the scale at once.
  scaleRoutine.Stop();
  if (currentState % 2 == 1) scaleRoutine = Start(Scale());
}

engine::Routine ScaleObjectActionOnTap::Scale() {
  const Vector3 start = GetNode()->LocalScale();
  const Vector3 end = scaleUp ? IEntity::VECTORONE : IEntity::VECTORZERO;
  for (float progress = 0; progress <= 1;) {
    // Raised before use and clamped after, so the last step evaluates the easing at exactly 1:
    // 0.95 + 0.1 counts as 1.
    progress += engine::Time::kDelta * scaleSpeed;
    const float weight = engine::Evaluate(easingFunction, engine::Clamp01(progress));
    GetNode()->SetLocalScale(engine::Lerp(start, end, weight));
    co_await engine::NextFrame();
  }
}

void PlayPopOnTap::Describe(engine::Schema<PlayPopOnTap>& schema) {
  schema.Field("scaleTransform", &PlayPopOnTap::scaleTransform);
}

bool PlayPopOnTap::OnTap(Vector2, int) {
  if (popRoutine) return false;
  popRoutine = Start(Pop());
  return true;
}

engine::Routine PlayPopOnTap::Pop() {
  using engine::Ease;
  // The three waits follow one another and take 0.5 + 0.85 + 0.5 = 1.85 seconds.
  co_await engine::Tweens::Scale(scaleTransform, VECTORONE, kPopSeconds).SetEase(Ease::OutBack);
  co_await engine::Seconds(kPopHoldSeconds);
  co_await engine::Tweens::Scale(scaleTransform, VECTORZERO, kPopSeconds).SetEase(Ease::InBack);
}

}  // namespace zorpa

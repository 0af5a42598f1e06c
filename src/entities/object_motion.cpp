// Eased moves, falls, turns and scaling.

#include "app/scene_builder.h"
#include "common/extensions.h"
#include "entities/ground.h"
#include "entities/interactive_system.h"
#include "entities/object.h"

namespace zorpa {
namespace {

using engine::Time::kDelta;
namespace Easing = engine::Easing;

/// The share of a fall's time after which it first touches down.
constexpr float kTouchdown = 0.5f;

/// Speeds up to `end`, rebounds one unit the way it came, and settles.
float BounceOnce(float start, float end, float progress) {
  // Falling from 5 to 0, the value is 3.75 at a quarter of the time, 0 at half, 1 at three
  // quarters and 0 at the end.
  constexpr float kPeak = 0.75f;
  if (progress < kTouchdown) return Easing::InQuad(start, end, progress / kTouchdown);
  // A fall rebounds upwards and a rise downwards. Equal ends count as a fall.
  const float peak = end + (end <= start ? 1.f : -1.f);
  return progress < kPeak
             ? Easing::OutQuad(end, peak, engine::InverseLerp(kTouchdown, kPeak, progress))
             : Easing::InQuad(peak, end, engine::InverseLerp(kPeak, 1, progress));
}

void Put(IObject& object, Vector3 position, bool isLocal) {
  isLocal ? object.SetLocalPosition(position) : object.SetPosition(position);
}

void Finish(const LerpFunction& lerpFunction, Ref<IObject> object) {
  for (const IObjectDelegate& callback : lerpFunction.OnFinish) callback(object);
}

}  // namespace

void IObject::PlaceAt(Vector3 position) {
  moveCoroutine.Stop();
  SetPosition(position);
  // Read back from the node, since `OnPositionUpdate` may have changed what was asked for.
  // `RestsOnRoom` compares with this value.
  ModifiedPlacedPosition = Position();
}

void IObject::MoveTo(Vector3 newPos, LerpFunction lerpFunction, bool isLocal) {
  // A move that is stopped here never reaches its end, so its callbacks don't run.
  moveCoroutine.Stop();
  // In this case the callbacks run before `MoveTo` returns, and no landing sound is played.
  if (SceneBuilder::IsSceneLoading() || !IsActiveAndEnabled()) {
    Put(*this, newPos, isLocal);
    ModifiedPlacedPosition = Position();
    return Finish(lerpFunction, this);
  }
  moveCoroutine = Start(Move(newPos, std::move(lerpFunction), isLocal));
}

engine::Routine IObject::Move(Vector3 end, LerpFunction lerpFunction, bool isLocal) {
  // Where the bounce-out curve first reaches its end.
  constexpr float kFirstTouch = 4.f / 11;
  // The start already has the final depth, so only x and y are eased.
  const Vector3 start = Vector3Extension::SetZ(isLocal ? LocalPosition() : Position(), end.z);
  bool owesSound = lerpFunction.playGroundHitSound;
  for (float alpha = 0;; alpha += lerpFunction.step) {
    Put(*this, Vector3Extension::Lerp(start, end, alpha, lerpFunction.function), isLocal);
    // Plays once, at the first step past the touch. With a step of 0.1 that is at 0.4, since 4/11
    // is about 0.36.
    if (owesSound && alpha > kFirstTouch) {
      owesSound = false;
      PlayGroundHitSound();
    } else if (alpha >= 1) {
      break;
    }
    co_await lerpFunction.wait;
  }
  // The callbacks may start the next move, which must keep its handle.
  moveCoroutine = {};
  // Set before the callbacks, so that they find the new resting place. It is a world position even
  // after a local move.
  ModifiedPlacedPosition = Position();
  Finish(lerpFunction, this);
}

void IObject::DropTo(float worldBottom, float zOrder) {
  FallOrMoveTo(Vector3Extension::SetZ(PositionAfterSettingBottom(worldBottom), zOrder));
}

void IObject::DropTopToInteractorBottom(float worldBottom) {
  Vector3 target = PositionAfterSettingTop(worldBottom);
  // The depth is looked up half the collider's height below the target. For a target at 5 and a
  // height of 2, that is the floor's depth at 4.
  target.z = ISystem()->mainGround->GetZOrder(target.y - MainCollider()->Size().y / 2);
  if (isFloorMount) target.z += kFloorMountDepth;
  FallOrMoveTo(target);
}

void IObject::FallOrMoveTo(Vector3 target) {
  constexpr float kShortDrop = 2;
  // Only the height counts. A difference of 1.5 is eased by `MoveTo`, while one of 3 becomes a
  // fall, however far the object goes sideways.
  if (std::abs(Position().y - target.y) <= kShortDrop) return MoveTo(target);
  moveCoroutine.Stop();
  moveCoroutine = Start(FallFromAbove(target));
}

engine::Routine IObject::FallFromAbove(Vector3 targetPosition) {
  constexpr float kFallsPerSecond = 1.275f;
  const Vector3 start = Position();
  bool owesSound = true;
  // A fall takes 1 / 1.275, or about 0.78 s, and first touches down at half of that. The clamp
  // brings `progress` to exactly 1, which the test that ends the loop relies on.
  for (float progress = 0;; progress = engine::Clamp01(progress + kDelta * kFallsPerSecond)) {
    if (owesSound && progress > kTouchdown) {
      owesSound = false;
      PlayGroundHitSound();
    }
    // From touchdown on, x is given a progress of 1, which is its end value. It therefore stays
    // put while y rebounds.
    SetPosition({BounceOnce(start.x, targetPosition.x, progress < kTouchdown ? progress : 1),
                 BounceOnce(start.y, targetPosition.y, progress), targetPosition.z});
    if (progress == 1) break;
    co_await engine::NextFrame();
  }
  ModifiedPlacedPosition = Position();
}

void IObject::PlayGroundHitSound() { PlaySound(dropSound); }

void IObject::SetLocalScale(Vector3 value) {
  localScaleCoroutine.Stop();
  GetNode()->SetLocalScale(value);
}

void IObject::SetLocalScaleLerped(Vector3 value) {
  // Easing out of a mirrored scale would pass through zero.
  const bool isMirrored = LocalScale().x < 0 || (parent && parent->GetNode()->LocalScale().x < 0);
  // A mirrored parent counts as well as the object itself. In all these cases the scale is set at
  // once.
  if (isMirrored || !GetNode()->ActiveInHierarchy() || SceneBuilder::IsSceneLoading()) {
    return SetLocalScale(value);
  }
  localScaleCoroutine.Stop();
  localScaleCoroutine = Start(EaseScale(value));
}

engine::Routine IObject::EaseScale(Vector3 to) {
  const Vector3 from = LocalScale();
  for (float alpha = 0;; co_await engine::NextFrame()) {
    alpha += kDelta * scalingLerpSpeed;
    if (alpha >= 1) break;
    // Goes to the node, because the object's own `SetLocalScale` would stop the very routine that
    // is running.
    GetNode()->SetLocalScale(engine::Lerp(from, to, alpha));
  }
  // The loop leaves before it applies an `alpha` of 1 or more, so the exact scale is set here.
  GetNode()->SetLocalScale(to);
}

void IObject::SetLocalRotationLerped(Quaternion value) {
  localRotationCoroutine.Stop();
  if (SceneBuilder::IsSceneLoading() || !IsActiveAndEnabled()) return SetLocalRotation(value);
  localRotationCoroutine = Start(EaseRotation(value));
}

engine::Routine IObject::EaseRotation(Quaternion to) {
  const Quaternion from = LocalRotation();
  // A quaternion and its negative are the same rotation. A negative dot product means the blend
  // would go the long way round, so the other sign is used.
  const Quaternion nearer = glm::dot(from, to) < 0 ? -to : to;
  for (float alpha = 0;; co_await engine::NextFrame()) {
    alpha += kDelta * LerpSpeed;
    if (alpha >= 1) break;
    // A straight blend shortens the quaternion: halfway through a quarter turn its length is about
    // 0.92. It must be brought back to 1 to stay a pure rotation.
    SetLocalRotation(glm::normalize(glm::lerp(from, nearer, alpha)));
  }
  SetLocalRotation(to);
}

}  // namespace zorpa

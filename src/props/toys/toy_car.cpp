/*
 * Turns the drag of a toy car into a roll after release. Each reported move turns the wheels,
 * records a speed sample, may puff smoke and may flip the car, and letting go averages the samples
 * into `dragVelocity`. Once the car is no longer dragged and a ground has accepted it, `IUpdate`
 * rolls it on, with less speed each frame, until it is nearly still or picked up again.
 */
#include "props/toys/toy_car.h"

#include <numeric>
#include "common/extensions.h"
#include "engine/core/random.h"
#include "engine/scene/schema.h"
#include "entities/interactive_system.h"
#include "entities/records.h"
#include "entities/scrolling_object.h"

namespace zorpa {

namespace {

constexpr float kGapToRoomEnd = 1.25f;
constexpr std::size_t kSpeedSamples = 5;
constexpr float kTopSpeed = 25;
constexpr float kStandstill = 0.0001f;
constexpr float kFriction = 0.035f;  ///< The share of its speed lost every frame.
constexpr float kMoveThatTurns = 0.075f;

}  // namespace

void IOToyCar::Describe(engine::Schema<IOToyCar>& schema) {
  schema.Field("isWheelPresent", &IOToyCar::isWheelPresent)
      .Field("wheelRadius", &IOToyCar::wheelRadius)
      .Field("wheelTransforms", &IOToyCar::wheelTransforms)
      .Field("playVfx", &IOToyCar::playVfx)
      .Field("vfxSmoke", &IOToyCar::vfxSmoke)
      .Field("emitParticleAfterDistance", &IOToyCar::emitParticleAfterDistance)
      .Field("childObjects", &IOToyCar::childObjects);
}

void IOToyCar::Init() {
  id = ID::TOYCAR;
  for (const Ref<IEntity>& part : childObjects) part->SetISystem(ISystem());
  onReleaseFilter.AddInteractors({ID::GROUND, ID::WALL, ID::TRASH, ID::GIFTPACKINGAREA});
  // The limits are worked out once, here, so a later change of the room's bounds does not reach
  // them.
  const Rect room = ISystem()->ScrollingListner()->Bounds();
  leftLimit = PositionAfterSettingLeft(room.min.x).x + kGapToRoomEnd;
  rightLimit = PositionAfterSettingRight(room.max.x).x - kGapToRoomEnd;
}

Json IOToyCar::ToJSON(Json node) {
  Json record = Records::OrNew(IObject::ToJSON(std::move(node)));
  record.Set("children", Records::Of(childObjects));
  return record;
}

void IOToyCar::FromJSON(const Json& node) {
  Records::RestoreParts(childObjects, node["children"], ISystem());
}

Ref<IObject> IOToyCar::OnPointerDown(Vector2 worldPoint, int pointerId) {
  // Samples and `moveVehicle` belong to a single drag. Left over, they could set the car rolling
  // from an earlier push.
  dragVelocities.clear();
  lastTouchTime = engine::Time::Now();
  dragDistance = 0;
  dragVelocity = 0;
  moveVehicle = false;
  return IObject::OnPointerDown(worldPoint, pointerId);
}

void IOToyCar::OnMoved(Vector2 moveVector) {
  IObject::OnMoved(moveVector);
  TurnWheels(moveVector.x);
  AddDragDistance(moveVector.x, engine::Time::Now() - lastTouchTime);
  PuffSmoke(moveVector.x);
  FaceTowards(moveVector.x);
  lastTouchTime = engine::Time::Now();
  HideBuildPaletteBeyond(Position().x);
}

void IOToyCar::AddDragDistance(float distance, float dt) {
  // Two moves at the same clock time give no speed and would divide by zero.
  if (dt <= 0) return;
  dragVelocities.push_back(distance / dt);
  if (dragVelocities.size() > kSpeedSamples) dragVelocities.pop_front();
}

void IOToyCar::TurnWheels(float distance) const {
  if (!isWheelPresent) return;
  // The wheels are mirrored along with the car.
  const float degrees = -glm::degrees(distance / wheelRadius) * glm::sign(LocalScale().x);
  for (const Ref<Node>& wheel : wheelTransforms) wheel->Rotate({0, 0, degrees});
}

void IOToyCar::PuffSmoke(float distance) {
  dragDistance += std::abs(distance);
  if (!playVfx || dragDistance <= emitParticleAfterDistance) return;
  vfxSmoke->Emit(engine::Random::Range(1, 4));
  dragDistance = 0;
}

void IOToyCar::FaceTowards(float distance) {
  // A negative product means the move goes against the way the car faces. The threshold keeps
  // small jitters from flipping it.
  if (std::abs(distance) > kMoveThatTurns && distance * LocalScale().x < 0) {
    SetLocalScale({glm::sign(distance), 1, 1});
  }
}

Ref<IObject> IOToyCar::OnPointerUp(Vector2 worldPoint, int pointerId) {
  const float sum = std::accumulate(dragVelocities.begin(), dragVelocities.end(), 0.f);
  // Samples of 10, 20 and 60 average 30, which is then cut to 25. Without samples the speed is 0
  // and the car stays put.
  const float average = dragVelocities.empty() ? 0 : sum / dragVelocities.size();
  dragVelocity = engine::Clamp(average, -kTopSpeed, kTopSpeed);
  return IObject::OnPointerUp(worldPoint, pointerId);
}

void IOToyCar::OnReleased() {
  IObject::OnReleased();
  RestoreBuildPalette();
}

bool IOToyCar::OnHandleInteractor(Ref<IEntity> interactor) {
  const bool handled = IObject::OnHandleInteractor(interactor);
  if (handled && interactor->id == ID::GROUND) moveVehicle = true;
  return handled;
}

void IOToyCar::IUpdate() {
  if (!IsDragged() && moveVehicle && std::abs(dragVelocity) > kStandstill) {
    Roll();
  } else {
    IObject::IUpdate();
  }
}

void IOToyCar::Roll() {
  const float x = Position().x + dragVelocity * engine::Time::kDelta;
  GetNode()->SetPosition(
      Vector3Extension::SetX(Position(), engine::Clamp(x, leftLimit, rightLimit)));
  // Friction works per call, not per second: 25 becomes 24.125 after one, and drops below
  // `kStandstill` after about 349.
  dragVelocity -= dragVelocity * kFriction;
}

void IOToyCar::ToggleAllColliders(bool value) {
  IObject::ToggleAllColliders(value);
  for (const Ref<IEntity>& part : childObjects) {
    if (const Ref<IObject> object = part.As<IObject>()) object->ToggleAllColliders(value);
  }
}

}  // namespace zorpa

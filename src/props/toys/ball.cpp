/*
 * Simulates a thrown ball in fixed steps, with its velocity held as the gap between its last two
 * positions. Moves by hand record a direction, SetUpSimulation turns that into the starting gap
 * and sets the limits, and a press on the ball stops the steps.
 */
#include "props/toys/ball.h"

#include "common/extensions.h"
#include "engine/scene/schema.h"
#include "entities/interactive_system.h"
#include "entities/scrolling_object.h"

namespace zorpa {

void IOBall::Describe(engine::Schema<IOBall>& schema) {
  schema.Field("gravity", &IOBall::gravity)
      .Field("friction", &IOBall::friction)
      .Field("elasticity", &IOBall::elasticity);
}

void IOBall::Init() {
  IOSimple::Init();
  onReleaseFilter.AddInteractors({ID::BOUNCEAREA});
  colliderSize = MainCollider()->Size() / 2.f;
  newPosition = oldPosition = Position();
}

void IOBall::SetUpSimulation(float ground, float zOrder, float leftBoundary, float rightBoundary) {
  const Ref<IOScrollingObject> scroller = ISystem()->ScrollingListner();
  // The limits are for the centre, so half the ball is taken off: a view 20 wide and a ball 2 wide
  // give 9. A boundary passed in is used as it is.
  const float reach = ISystem()->cameraSize.x / 2 - colliderSize.x;
  leftLimit = leftBoundary != 0 ? leftBoundary : scroller->leftLimit - reach;
  rightLimit = rightBoundary != 0 ? rightBoundary : scroller->rightLimit + reach;
  groundLevel = ground + colliderSize.y;
  ceilingHeight = ISystem()->StoreyBottom(groundLevel) + ISystem()->cameraSize.y - colliderSize.y;
  newPosition = Vector3Extension::SetZ(Position(), zOrder);
  oldPosition = newPosition - direction;
  simulate = true;
}

Ref<IObject> IOBall::OnPointerDown(Vector2 worldPoint, int pointerId) {
  // Stops the steps first, or they would go on setting the position while the ball is held.
  simulate = false;
  return IOSimple::OnPointerDown(worldPoint, pointerId);
}

void IOBall::OnMoved(Vector2 moveVector) {
  direction = {moveVector, 0};
  GetNode()->Rotate({0, 0, -glm::degrees(moveVector.x)});
  IOSimple::OnMoved(moveVector);
}

void IOBall::OnFixedStep() {
  if (simulate) SimulateBounce();
}

void IOBall::SimulateBounce() {
  const Vector3 velocity = (newPosition - oldPosition) * (1 - friction) + Vector3{0, gravity, 0};
  oldPosition = newPosition;
  newPosition += velocity;
  SetPosition(newPosition);

  if (newPosition.y <= groundLevel) OnGroundHit.Raise();
  Rebound(1, groundLevel, ceilingHeight, velocity.y);
  Rebound(0, leftLimit, rightLimit, velocity.x);
}

void IOBall::Rebound(int axis, float low, float high, float velocity) {
  if (newPosition[axis] > low && newPosition[axis] < high) return;
  newPosition[axis] = engine::Clamp(newPosition[axis], low, high);
  // Puts the old position on the far side, so the next gap points back. A fall of -0.1 onto ground
  // 0 with elasticity 0.8 leaves it at -0.08, a rise of 0.08 before friction and gravity.
  oldPosition[axis] = newPosition[axis] + velocity * elasticity;
}

}  // namespace zorpa

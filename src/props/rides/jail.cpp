/*
 * Turns a finger's circling into the height of a barred door. RotatingWheel measures the signed
 * angle between successive drag points, turns itself and raises OnRotateEvent. IOJailDoor converts
 * that angle into a target height, scrolls the rope and turns the drum, then eases towards the
 * target on each update. The door also writes the wheel's canRotate, which is how its end stops
 * reach the finger.
 */
#include "props/rides/jail.h"

#include <cmath>
#include "common/extensions.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "entities/interactive_system.h"
#include "entities/scrolling_object.h"

namespace zorpa {

namespace {

constexpr float kParallel = 1e-5f;
constexpr float kDoorSmoothTime = 0.175f;
constexpr float kInFrontOfCellWall = 0.1f;

}  // namespace

Ref<IObject> RotatingWheel::OnPointerDown(Vector2 worldPoint, int pointerId) {
  // A second finger landing during a drag must not move the start point, or the next sweep would
  // be measured from the wrong place.
  if (!IsDragged()) startPosition = worldPoint - refPosition;
  return IObject::OnPointerDown(worldPoint, pointerId);
}

Ref<IObject> RotatingWheel::OnPointerDrag(Vector2 worldPoint, int pointerId) {
  if (pointerId == draggingPointerId) {
    const Vector2 endPosition = worldPoint - refPosition;
    Sweep(engine::Normalized(startPosition), engine::Normalized(endPosition));
    // The start point advances even when Sweep refuses the turn, so movement against a stop is
    // dropped and does not build up into a later jump.
    startPosition = endPosition;
  }
  return IObject::OnPointerDrag(worldPoint, pointerId);
}

void RotatingWheel::Sweep(Vector2 from, Vector2 to) {
  const float cross = from.x * to.y - from.y * to.x;
  // Parallel directions give no turn, and exactly opposite ones give no way to tell which way the
  // finger went, so both are ignored.
  if (std::abs(cross) <= kParallel) return;
  const int dir = cross > 0 ? 1 : -1;
  // Each limit names the one way still allowed, so a sweep is refused when the limit names the
  // opposite way. Both and None match neither case and let it through.
  if (canRotate == (dir == 1 ? RotateDirection::Clockwise : RotateDirection::AntiClockwise)) return;
  // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN; hence
  // the clamp. From (1, 0) to (0, 1) the cross product is 1 and the dot product 0, so the wheel
  // turns 90 degrees anticlockwise and raises (1, 1.571).
  const float deltaAngle = std::acos(engine::Clamp(glm::dot(from, to), -1, 1));
  GetNode()->Rotate({0, 0, dir * glm::degrees(deltaAngle)});
  OnRotateEvent.Raise(dir, deltaAngle);
}

void IOJailDoor::Describe(engine::Schema<IOJailDoor>& schema) {
  schema.Field("rotatingWheel", &IOJailDoor::rotatingWheel)
      .Field("ropeRenderer", &IOJailDoor::ropeRenderer)
      .Field("rope", &IOJailDoor::rope)
      .Field("moveSpeed", &IOJailDoor::moveSpeed)
      .Field("upYPosition", &IOJailDoor::upYPosition)
      .Field("obstructCollider", &IOJailDoor::obstructCollider);
}

void IOJailDoor::Init() {
  targetY = downYPosition = LocalPosition().y;
  rotatingWheel->OnRotateEvent.Subscribe(this, &IOJailDoor::JailMovement);
  rotatingWheel->canRotate = RotateDirection::AntiClockwise;
}

void IOJailDoor::JailMovement(int dir, float deltaAngle) {
  const float wound = dir * deltaAngle * moveSpeed;
  const float y = targetY + wound;
  // The test uses the height before clamping, so the sweep that passes an end sets the stop. With
  // a range of 0 to 2, a target of 0.1 and a wound length of -0.25, y is -0.15: the target becomes
  // 0 and only anticlockwise, which raises the door, stays open.
  rotatingWheel->canRotate = y < downYPosition ? RotateDirection::AntiClockwise
                             : y > upYPosition ? RotateDirection::Clockwise
                                               : RotateDirection::Both;
  targetY = engine::Clamp(y, downYPosition, upYPosition);

  engine::PropertyBlock& ropeLook = ropeRenderer->Properties();
  ropeLook.SetVector("_MainTexOffset",
                     ropeLook.GetVector("_MainTexOffset") + engine::Vector4{0, wound, 0, 0});
  rope->Rotate({0, 0, dir * glm::degrees(deltaAngle)});
}

void IOJailDoor::IUpdate() {
  IObject::IUpdate();
  // currVel carries the speed from one update to the next, so a changed target bends the motion
  // and does not restart it.
  const float y = engine::SmoothDamp(LocalPosition().y, targetY, currVel, kDoorSmoothTime);
  SetLocalPosition(Vector3Extension::SetY(LocalPosition(), y));
}

bool IOJailDoor::OnObstructInteractee(Ref<IObject> interactee) {
  // Only something whose bottom is above the bottom of the bars is caught. It is then dropped to
  // the floor of the cell's collider, at a z 0.1 less than the collider's.
  if (!obstructCollider || interactee->Bottom() <= Bottom()) return false;
  interactee->DropTo(obstructCollider->Bounds().min.y,
                     obstructCollider->GetNode()->Position().z - kInFrontOfCellWall);
  return true;
}

Ref<IObject> IOJailDoor::OnPointerDown(Vector2 worldPoint, int pointerId) {
  return ISystem()->ScrollingListner()->OnPointerDown(worldPoint, pointerId);
}

}  // namespace zorpa

/*
 * Turns a part of the prop by one radian for each unit of travel, and on request at a steady rate
 * as well. IUpdate leaves dragged frames to OnMoved and handles only the travel of a carried prop.
 */
#include "props/gadgets/rotate_on_drag.h"

#include "engine/scene/schema.h"

namespace zorpa {

void IORotateOnDrag::Describe(engine::Schema<IORotateOnDrag>& schema) {
  schema.Field("rotatingObject", &IORotateOnDrag::rotatingObject)
      .Field("rotateIdle", &IORotateOnDrag::rotateIdle)
      .Field("angle", &IORotateOnDrag::angle)
      .Field("rotateWhenParentSet", &IORotateOnDrag::rotateWhenParentSet)
      .Field("rotateInMoveDirOnDrag", &IORotateOnDrag::rotateInMoveDirOnDrag)
      .Field("flipRotation", &IORotateOnDrag::flipRotation);
}

void IORotateOnDrag::Init() {
  IOSimple::Init();
  startPos = Position();
}

void IORotateOnDrag::IUpdate() {
  IOSimple::IUpdate();
  if (rotateIdle) Spin(engine::Time::kDelta * angle);
  if (IsDragged() || !rotateWhenParentSet || !Parent()) return;
  const Vector2 endPos = Position();
  // A distance has no sign, so a carried prop turns the same way wherever it goes: 0.5 units give
  // about 28.6 degrees.
  Spin(glm::degrees(glm::distance(startPos, endPos)));
  startPos = endPos;
}

void IORotateOnDrag::OnMoved(Vector2 moveVector) {
  IOSimple::OnMoved(moveVector);
  if (!IsDragged()) return;
  // With the flag set, a move of (-0.3, 0.4) has length 0.5 and gives about -28.6 degrees.
  const float sense = rotateInMoveDirOnDrag && moveVector.x <= 0 ? -1 : 1;
  Spin(sense * glm::degrees(glm::length(moveVector)));
}

void IORotateOnDrag::Spin(float degrees) const {
  rotatingObject->Rotate({0, 0, flipRotation ? degrees : -degrees});
}

}  // namespace zorpa

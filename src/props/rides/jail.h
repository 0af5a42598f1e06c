#pragma once

#include "engine/render/sprite_renderer.h"
#include "entities/object.h"

namespace zorpa {

enum class RotateDirection { None, Clockwise, AntiClockwise, Both };

/// A wheel that a finger turns by circling its centre. It must be static, and stay where it is.
class RotatingWheel : public IObject {
 public:
  void Init() override { refPosition = Position(); }
  Ref<IObject> OnPointerDown(Vector2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerDrag(Vector2 worldPoint, int pointerId) override;

  /// 1 for anticlockwise or -1, and the angle swept in radians.
  engine::Event<int, float> OnRotateEvent;
  /// `None` allows both ways too.
  RotateDirection canRotate = RotateDirection::Both;

 private:
  void Sweep(Vector2 from, Vector2 to);

  Vector2 refPosition{0};
  Vector2 startPosition{0};  ///< Where the finger last was, from the centre.
};

/// Bars that a wheel winds up and down. What is dropped over them lands in the cell.
class IOJailDoor : public IObject {
 public:
  static void Describe(engine::Schema<IOJailDoor>& schema);

  void Init() override;
  bool OnObstructInteractee(Ref<IObject> interactee) override;
  void IUpdate() override;
  /// A finger on the bars scrolls the room.
  Ref<IObject> OnPointerDown(Vector2 worldPoint, int pointerId) override;

 private:
  void JailMovement(int dir, float deltaAngle);

  Ref<RotatingWheel> rotatingWheel;
  Ref<engine::SpriteRenderer> ropeRenderer;
  Ref<Node> rope;                             ///< The drum that it winds on.
  float moveSpeed = 0.25f;                    ///< World units a radian.
  float upYPosition = 0;                      ///< Its local y when fully raised.
  Ref<engine::BoxCollider> obstructCollider;  ///< The inside of the cell.

  float downYPosition = 0;
  float targetY = 0;
  float currVel = 0;
};

}  // namespace zorpa

#pragma once

#include "entities/simple.h"

namespace zorpa {

/// A ball that bounces round the room when thrown against a wall, until it is caught.
class IOBall : public IOSimple {
 public:
  static void Describe(engine::Schema<IOBall>& schema);

  void Init() override;
  Ref<IObject> OnPointerDown(Vector2 worldPoint, int pointerId) override;
  void OnMoved(Vector2 moveVector) override;

  /// Sets it off at the speed of its last move. A boundary of 0 means that end of the room.
  void SetUpSimulation(float ground, float zOrder, float leftBoundary, float rightBoundary);

  engine::Event<> OnGroundHit;

 private:
  void OnFixedStep() override;
  void SimulateBounce();
  /// Turns the ball back along one axis when it has left a range.
  void Rebound(int axis, float low, float high, float velocity);

  float gravity = -0.01f;   ///< World units a step, added every step.
  float friction = 0.01f;   ///< The share of its speed lost every step.
  float elasticity = 0.8f;  ///< The share of its speed kept at a bounce.

  /// Its velocity is the difference of these two.
  Vector3 newPosition{0};
  Vector3 oldPosition{0};
  Vector3 direction{0};
  bool simulate = false;
  /// The range of its centre.
  float groundLevel = 0;
  float ceilingHeight = 0;
  float leftLimit = 0;
  float rightLimit = 0;
  Vector2 colliderSize{0};  ///< Half its size.
};

}  // namespace zorpa

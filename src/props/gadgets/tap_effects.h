#pragma once

#include "engine/animation/easing.h"
#include "props/base/simple_tap.h"

namespace zorpa {

/// Grows its node from nothing while a tap object is in an odd state.
class ScaleObjectActionOnTap : public engine::Component {
 public:
  static void Describe(engine::Schema<ScaleObjectActionOnTap>& schema);

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  void ScaleOjbectOnTap(int currentState);
  engine::Routine Scale();

  engine::Ease easingFunction = engine::Ease::Linear;
  Ref<IOSimpleTap> tappableObject;
  bool scaleUp = true;
  float scaleSpeed = 1;
  engine::RoutineHandle scaleRoutine;
};

/// A fixed prop out of which a picture pops for a moment.
class PlayPopOnTap : public IObject {
 public:
  static void Describe(engine::Schema<PlayPopOnTap>& schema);

  void Init() override { isStatic = true; }
  bool OnTap(Vector2 worldPos, int pointerId) override;

 private:
  engine::Routine Pop();

  Ref<Node> scaleTransform;
  engine::RoutineHandle popRoutine;
};

}  // namespace zorpa

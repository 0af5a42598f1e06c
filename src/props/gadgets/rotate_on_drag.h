#pragma once

#include "entities/simple.h"

namespace zorpa {

/// A prop with a part that spins, a radian for each unit that it travels.
class IORotateOnDrag : public IOSimple {
 public:
  static void Describe(engine::Schema<IORotateOnDrag>& schema);

  void Init() override;
  void IUpdate() override;
  void OnMoved(Vector2 moveVector) override;

 private:
  /// Clockwise, unless flipped.
  void Spin(float degrees) const;

  Ref<Node> rotatingObject;
  bool rotateIdle = false;
  float angle = 45;                    ///< Degrees a second, with `rotateIdle`.
  bool rotateWhenParentSet = false;    ///< It also spins while something carries it.
  bool rotateInMoveDirOnDrag = false;  ///< It spins back when dragged to the left.
  bool flipRotation = false;

  Vector2 startPos{0};
};

}  // namespace zorpa

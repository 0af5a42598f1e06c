#pragma once

#include "entities/simple.h"

namespace zorpa {

/// A ball that bounces round the room when thrown against a wall.
class IOBall : public IOSimple {
 public:
  void SetUpSimulation(float ground, float zOrder, float leftBoundary, float rightBoundary) {}
};

}  // namespace zorpa

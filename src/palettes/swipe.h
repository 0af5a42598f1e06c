#pragma once

#include "entities/entity.h"

namespace zorpa {

/// The finger that slides a palette's strip sideways. Positions are in the palette's own space.
class Swipe {
 public:
  bool IsHeld() const { return dragPointerId != IEntity::EMPTY; }
  bool IsHeldBy(int pointerId) const { return IsHeld() && dragPointerId == pointerId; }
  /// From the strip to where the finger took hold.
  float Offset() const { return offset; }

  void Begin(int pointerId, float touchX, float stripX) {
    dragPointerId = pointerId;
    offset = touchX - stripX;
    lastTouchX = currentTouchX = touchX;
    targetPosition = stripX;
  }
  void Drag(float touchX) {
    lastTouchX = std::exchange(currentTouchX, touchX);
    targetPosition = touchX - offset;
  }
  void Release() { dragPointerId = IEntity::EMPTY; }
  /// Lets go, and the strip carries on the way that it was going.
  void Fling() {
    constexpr float kStepsCarried = 5;
    targetPosition += (currentTouchX - lastTouchX) * kStepsCarried;
    Release();
  }
  /// Where the strip is a frame later: under the finger, or easing towards its target.
  float Follow(float stripX) const {
    constexpr float kShareOfWay = 0.3f;
    return engine::Lerp(stripX, targetPosition, IsHeld() ? 1 : kShareOfWay);
  }

  float targetPosition = 0;

 private:
  int dragPointerId = IEntity::EMPTY;
  float offset = 0;
  float lastTouchX = 0;
  float currentTouchX = 0;
};

}  // namespace zorpa

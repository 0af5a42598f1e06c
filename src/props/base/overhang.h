#pragma once

#include <algorithm>
#include "common/vocabulary.h"

namespace zorpa {

/// How far `box` sticks out of `frame`: taking that off its position brings it inside. One that is
/// too large keeps to the frame's left and top.
inline Vector2 Overhang(Rect box, Rect frame) {
  const Vector2 low = box.min - frame.min;
  const Vector2 high = box.max - frame.max;
  return {low.x < 0 ? low.x : std::max(high.x, 0.f), high.y > 0 ? high.y : std::min(low.y, 0.f)};
}

}  // namespace zorpa

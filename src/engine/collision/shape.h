#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A circle or a polygon in the world. Edges belong to it.
struct Shape {
  void SetCircle(Vector2 worldCenter, float worldRadius);
  void SetPolygon(std::span<const Vector2> localPoints, const Matrix& toWorld);
  void SetBox(Rect localBox, const Matrix& toWorld);

  bool Contains(Vector2 point) const;
  bool Overlaps(const Shape& other) const;
  /// How far along a unit `direction` the ray first meets the shape.
  std::optional<float> RayDistance(Vector2 origin, Vector2 direction) const;

  Rect bounds;
  std::optional<float> radius;  ///< Set for a circle, whose centre is that of `bounds`.
  std::vector<Vector2> points;
};

}  // namespace engine

/*
 * Tests circles and polygons in world space against points, rays and each other. The setters store
 * world values and refresh `bounds`, which lets containment and overlap tests reject distant
 * shapes early and also holds a circle's centre. Polygon queries share one walk over the outline,
 * and the mixed and ray tests build on `Contains`.
 */
#include "engine/collision/shape.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

template <class Test>
bool AnyEdge(std::span<const Vector2> points, Test test) {
  // Starting `before` at the last point closes the outline. With no points it wraps around, but
  // the loop never runs.
  for (std::size_t i = 0, before = points.size() - 1; i < points.size(); before = i++) {
    if (test(points[before], points[i])) return true;
  }
  return false;
}

float DistanceToEdge(Vector2 point, Vector2 a, Vector2 b) {
  const Vector2 edge = b - a;
  const float lengthSquared = glm::dot(edge, edge);
  // A repeated point makes an edge of no length, which is then measured as a point instead of
  // dividing by zero.
  const float along = lengthSquared > 0 ? Clamp01(glm::dot(point - a, edge) / lengthSquared) : 0;
  return glm::distance(point, a + edge * along);
}

bool IsNearOutline(std::span<const Vector2> points, Vector2 point, float reach) {
  return AnyEdge(points,
                 [&](Vector2 a, Vector2 b) { return DistanceToEdge(point, a, b) <= reach; });
}

/// How many times `direction` lies between `origin` and the edge. Parallel lines never meet.
std::optional<float> MeetEdge(Vector2 origin, Vector2 direction, Vector2 a, Vector2 b) {
  const float turn = Cross(direction, b - a);
  if (turn == 0) return std::nullopt;
  // Solves origin + direction * t = a + (b - a) * s. From (0, 0) along (1, 0), the edge (2, -1) to
  // (2, 3) gives turn 4, t = 8 / 4 = 2 and s = 1 / 4.
  const float alongRay = Cross(a - origin, b - a) / turn;
  const float alongEdge = Cross(a - origin, direction) / turn;
  if (alongRay < 0 || alongEdge < 0 || alongEdge > 1) return std::nullopt;
  return alongRay;
}

bool OutlinesCross(std::span<const Vector2> first, std::span<const Vector2> second) {
  return AnyEdge(first, [&](Vector2 from, Vector2 to) {
    return AnyEdge(second, [&](Vector2 a, Vector2 b) {
      const std::optional<float> along = MeetEdge(from, to - from, a, b);
      return along && *along <= 1;
    });
  });
}

}  // namespace

void Shape::SetCircle(Vector2 worldCenter, float worldRadius) {
  points.clear();
  radius = worldRadius;
  bounds = Rect::Around(worldCenter, Vector2{2 * worldRadius});
}

void Shape::SetPolygon(std::span<const Vector2> localPoints, const Matrix& toWorld) {
  radius.reset();
  points.clear();
  for (const Vector2 point : localPoints) points.emplace_back(toWorld * Vector4{point, 0, 1});
  // Bounds grow from a real point, so they don't take in the world origin. Without points they
  // shrink to the node's position.
  const Vector2 first = points.empty() ? Vector2{toWorld[3]} : points.front();
  bounds = {first, first};
  for (const Vector2 point : points) bounds = bounds.Union({point, point});
}

void Shape::SetBox(Rect localBox, const Matrix& toWorld) {
  const auto [min, max] = localBox;
  SetPolygon(std::array{min, Vector2{max.x, min.y}, max, Vector2{min.x, max.y}}, toWorld);
}

bool Shape::Contains(Vector2 point) const {
  constexpr float kEdgeWidth = 1e-5f;
  if (!bounds.Contains(point)) return false;
  if (radius) return glm::distance(point, bounds.Center()) <= *radius;

  bool inside = false;
  AnyEdge(points, [&](Vector2 a, Vector2 b) {
    // Each edge crossed to the right of the point flips `inside`. Counting just one end of the
    // height range keeps a shared corner from counting twice, and rules out level edges, which
    // would divide by zero.
    if ((a.y > point.y) != (b.y > point.y) &&
        point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) {
      inside = !inside;
    }
    return false;
  });
  return inside || IsNearOutline(points, point, kEdgeWidth);
}

bool Shape::Overlaps(const Shape& other) const {
  if (!bounds.Overlaps(other.bounds)) return false;
  if (radius && other.radius) {
    return glm::distance(bounds.Center(), other.bounds.Center()) <= *radius + *other.radius;
  }
  if (other.radius) {
    const Vector2 center = other.bounds.Center();
    return Contains(center) || IsNearOutline(points, center, *other.radius);
  }
  // Swapped, the circle becomes `other` and the branch above answers, so this recurses once.
  if (radius) return other.Overlaps(*this);
  if (points.empty() || other.points.empty()) return false;
  // If no edges cross, one outline holds the other whole or they are apart, so one corner of each
  // is enough.
  return Contains(other.points.front()) || other.Contains(points.front()) ||
         OutlinesCross(points, other.points);
}

std::optional<float> Shape::RayDistance(Vector2 origin, Vector2 direction) const {
  if (Contains(origin)) return 0.f;
  if (radius) {
    const Vector2 toCenter = bounds.Center() - origin;
    const float along = glm::dot(toCenter, direction);
    const float aside = Cross(direction, toCenter);
    if (along <= 0 || std::abs(aside) > *radius) return std::nullopt;
    // Steps back from the point nearest the centre: with radius 5, along 10 and aside 3, the hit
    // is at 10 - 4 = 6.
    return along - std::sqrt(*radius * *radius - aside * aside);
  }
  std::optional<float> nearest;
  AnyEdge(points, [&](Vector2 a, Vector2 b) {
    const std::optional<float> distance = MeetEdge(origin, direction, a, b);
    if (distance && (!nearest || *distance < *nearest)) nearest = distance;
    return false;
  });
  return nearest;
}

}  // namespace engine

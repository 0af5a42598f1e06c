#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/collision/shape.h"
#include "engine/scene/component.h"

namespace engine {

/// A shape on a node, seen from the front. It is on its node's layer and at its node's depth.
class Collider : public Component {
 public:
  static void Describe(Schema<Collider>& schema);

  /// From the node's origin, in the node's own units.
  Vector2 Offset() const { return offset; }
  void SetOffset(Vector2 value);

  Layer GetLayer() const { return Owner().GetLayer(); }
  /// In the world. Readable on a disabled collider and on a template too.
  const Shape& WorldShape() const;
  Rect Bounds() const { return WorldShape().bounds; }

  /// False while disabled or inactive. Edges count.
  bool OverlapPoint(Vector2 worldPoint) const;
  bool Overlaps(const Collider& other) const;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void ShapeChanged() { shapeVersion = 0; }

 private:
  virtual void BuildShape(const Matrix& toWorld, Shape& shape) const = 0;

  Vector2 offset{0};
  mutable Shape shape;
  mutable std::uint32_t shapeVersion = 0;
};

class BoxCollider final : public Collider {
 public:
  static void Describe(Schema<BoxCollider>& schema);

  Vector2 Size() const { return size.value_or(Vector2{1}); }
  void SetSize(Vector2 value);

 private:
  void OnLoaded(const TemplateOrigin* origin) override;
  void BuildShape(const Matrix& toWorld, Shape& shape) const override;

  /// Content that leaves it out gets the bounds of the node's picture.
  std::optional<Vector2> size;
};

class CircleCollider final : public Collider {
 public:
  static void Describe(Schema<CircleCollider>& schema);

  float Radius() const { return radius; }
  void SetRadius(float value);

 private:
  void BuildShape(const Matrix& toWorld, Shape& shape) const override;

  float radius = 0.5f;
};

/// One closed outline, which may be concave.
class PolygonCollider final : public Collider {
 public:
  static void Describe(Schema<PolygonCollider>& schema);

  const std::vector<Vector2>& Points() const { return points; }
  void SetPoints(std::vector<Vector2> value);

 private:
  void BuildShape(const Matrix& toWorld, Shape& shape) const override;

  std::vector<Vector2> points;
};

/// A component that shows something which a box collider can fit itself to.
class Picture {
 public:
  virtual ~Picture() = default;
  /// In the node's own units; nothing while it shows nothing.
  virtual std::optional<Rect> PictureBounds() const = 0;
};

// Queries see every change made before them and skip disabled colliders. Results come nearest z
// first, and at equal depth the newer collider first.

/// At equal depth, what is drawn on top first: by the order of drawing (`PlaceInDrawing`) of the
/// things that the colliders belong to, each the nearest node at or above its collider that draws.
/// The colliders of one thing, and those that belong to nothing drawn, keep the newer first.
std::vector<Ref<Collider>> CollidersAt(Vector2 worldPoint, LayerMask layers = {});
/// Without `collider` itself; empty while it is disabled.
std::vector<Ref<Collider>> CollidersOverlapping(const Collider& collider, LayerMask layers = {});
std::vector<Ref<Collider>> CollidersInArea(Rect worldArea, LayerMask layers = {});

struct RayHit {
  Ref<Collider> collider;
  Vector2 point{0};
  float distance = 0;  ///< 0 for a collider that the ray starts in.
};
inline constexpr float kEndlessRay = 1e6f;
/// Ordered by distance along the ray, and at equal distance as above.
std::vector<RayHit> Raycast(Vector2 origin, Vector2 direction, float length = kEndlessRay,
                            LayerMask layers = {});

}  // namespace engine

#include "engine/collision/collider.h"

#include <algorithm>
#include <span>

#include "engine/core/app_static.h"
#include "engine/render/renderer.h"
#include "engine/scene/active_list.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

AppStatic<ActiveList<Collider>> colliders;

struct Hit {
  std::pair<float, int> order;
  Collider* collider;
};

/// What draws the thing that a collider belongs to: on the nearest node at or above the collider's
/// that draws, its renderer, or else its sorting group.
const Sortable* DrawnAs(const Collider& collider) {
  for (const Node* at = collider.GetNode().Get(); at; at = at->Parent().Get()) {
    const Sortable* group = nullptr;
    for (const auto& component : at->OwnedComponents()) {
      const auto* sortable = dynamic_cast<const Sortable*>(component.get());
      if (!sortable || !sortable->Enabled()) continue;
      if (dynamic_cast<const Renderer*>(sortable)) return sortable;
      if (!group) group = sortable;
    }
    if (group) return group;
  }
  return nullptr;
}

/// Hits at one depth, newest first, take the order of drawing, the topmost first. Hits of one thing
/// keep their order, and hits of what nothing draws keep their places. Only the hits are looked at,
/// and each only up its own branch, so it costs what is under the point and not what is beside it.
void PutTopmostFirst(std::span<Hit> hits) {
  struct Drawn {
    std::size_t slot;
    const Sortable* as;
    DrawingPlace place;
  };
  std::vector<Drawn> drawn;
  for (std::size_t slot = 0; slot < hits.size(); ++slot) {
    if (const Sortable* as = DrawnAs(*hits[slot].collider)) drawn.push_back({slot, as, {}});
  }
  // A thing may have several colliders, and is often alone under the point.
  if (std::ranges::all_of(drawn, [&](const Drawn& each) { return each.as == drawn[0].as; })) return;
  for (Drawn& each : drawn) each.place = PlaceInDrawing(*each.as);
  std::vector<std::size_t> slots;
  for (const Drawn& each : drawn) slots.push_back(each.slot);
  std::ranges::stable_sort(drawn, std::ranges::greater{}, &Drawn::place);
  std::vector<Hit> sorted;
  sorted.reserve(drawn.size());
  for (const Drawn& each : drawn) sorted.push_back(hits[each.slot]);
  for (std::size_t i = 0; i < slots.size(); ++i) hits[slots[i]] = sorted[i];
}

/// Hits sorted by depth, and at equal depth newest first, take the order of drawing at equal depth.
void BreakTiesByDrawing(std::vector<Hit>& hits) {
  for (auto first = hits.begin(); first != hits.end();) {
    const auto end = std::ranges::find_if(
        first, hits.end(), [&](const Hit& hit) { return hit.order.first != first->order.first; });
    if (end - first > 1) PutTopmostFirst({first, end});
    first = end;
  }
}

/// How colliders at one depth are ordered. Drawing decides what a touch takes; for the rest the
/// newest first serves as well, and is much cheaper where a query runs for each dragged thing in
/// each frame.
enum class Ties { NewestFirst, TopmostFirst };

/// The enabled colliders on `layers` whose shapes reach into `area` and pass `test`, in query
/// order.
template <class Test>
std::vector<Ref<Collider>> Query(Rect area, LayerMask layers, Test test,
                                 Ties ties = Ties::NewestFirst) {
  std::vector<Hit> hits;
  for (Collider* collider : colliders->Members()) {
    if (!layers.Contains(collider->GetLayer())) continue;
    const Shape& shape = collider->WorldShape();
    if (shape.bounds.Overlaps(area) && collider->IsActiveAndEnabled() && test(shape)) {
      hits.push_back({{collider->GetNode()->Position().z, -collider->InstanceId()}, collider});
    }
  }
  std::ranges::sort(hits, {}, &Hit::order);
  if (ties == Ties::TopmostFirst) BreakTiesByDrawing(hits);
  std::vector<Ref<Collider>> found;
  found.reserve(hits.size());
  for (const Hit& hit : hits) found.emplace_back(hit.collider);
  return found;
}

}  // namespace

void Collider::Describe(Schema<Collider>& schema) { schema.Field("offset", &Collider::offset); }

void Collider::OnEnabled() { colliders->Add(this); }
void Collider::OnDisabled() { colliders->Remove(this); }

void Collider::SetOffset(Vector2 value) {
  offset = value;
  ShapeChanged();
}

const Shape& Collider::WorldShape() const {
  if (const std::uint32_t version = Owner().TransformVersion(); shapeVersion != version) {
    Matrix toWorld = Owner().LocalToWorld();
    toWorld[3] = toWorld * Vector4{offset, 0, 1};
    BuildShape(toWorld, shape);
    shapeVersion = version;
  }
  return shape;
}

bool Collider::OverlapPoint(Vector2 worldPoint) const {
  return IsActiveAndEnabled() && WorldShape().Contains(worldPoint);
}

bool Collider::Overlaps(const Collider& other) const {
  return IsActiveAndEnabled() && other.IsActiveAndEnabled() &&
         WorldShape().Overlaps(other.WorldShape());
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
  schema.Field("size", &BoxCollider::size);
}

void BoxCollider::OnLoaded(const TemplateOrigin*) {
  if (size) return;
  const Ref<Picture> picture = GetComponent<Picture>();
  if (const auto bounds = picture ? picture->PictureBounds() : std::nullopt) {
    SetSize(bounds->Size());
    SetOffset(Offset() + bounds->Center());
  }
}

void BoxCollider::SetSize(Vector2 value) {
  size = value;
  ShapeChanged();
}

void BoxCollider::BuildShape(const Matrix& toWorld, Shape& shape) const {
  shape.SetBox(Rect::Around(Vector2{0}, Size()), toWorld);
}

void CircleCollider::Describe(Schema<CircleCollider>& schema) {
  schema.Field("radius", &CircleCollider::radius);
}

void CircleCollider::SetRadius(float value) {
  radius = value;
  ShapeChanged();
}

void CircleCollider::BuildShape(const Matrix& toWorld, Shape& shape) const {
  const float scale = std::max(glm::length(toWorld[0]), glm::length(toWorld[1]));
  shape.SetCircle(Vector2{toWorld[3]}, radius * scale);
}

void PolygonCollider::Describe(Schema<PolygonCollider>& schema) {
  schema.Field("points", &PolygonCollider::points);
}

void PolygonCollider::SetPoints(std::vector<Vector2> value) {
  points = std::move(value);
  ShapeChanged();
}

void PolygonCollider::BuildShape(const Matrix& toWorld, Shape& shape) const {
  shape.SetPolygon(points, toWorld);
}

std::vector<Ref<Collider>> CollidersAt(Vector2 worldPoint, LayerMask layers) {
  return Query(
      {worldPoint, worldPoint}, layers,
      [&](const Shape& shape) { return shape.Contains(worldPoint); }, Ties::TopmostFirst);
}

std::vector<Ref<Collider>> CollidersOverlapping(const Collider& collider, LayerMask layers) {
  if (!collider.IsActiveAndEnabled()) return {};
  const Shape& own = collider.WorldShape();
  return Query(own.bounds, layers,
               [&](const Shape& shape) { return &shape != &own && own.Overlaps(shape); });
}

std::vector<Ref<Collider>> CollidersInArea(Rect worldArea, LayerMask layers) {
  Shape area;
  area.SetBox(worldArea, Matrix{1});
  return Query(area.bounds, layers, [&](const Shape& shape) { return area.Overlaps(shape); });
}

std::vector<RayHit> Raycast(Vector2 origin, Vector2 direction, float length, LayerMask layers) {
  direction = Normalized(direction);
  const Vector2 end = origin + direction * std::min(length, kEndlessRay);
  const Rect area{glm::min(origin, end), glm::max(origin, end)};

  std::vector<RayHit> hits;
  for (const Ref<Collider>& collider : Query(area, layers, [](const Shape&) { return true; })) {
    const std::optional<float> distance = collider->WorldShape().RayDistance(origin, direction);
    if (distance && *distance <= length) {
      hits.push_back({collider, origin + direction * *distance, *distance});
    }
  }
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

}  // namespace engine

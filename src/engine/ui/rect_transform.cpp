/*
 * Keeps a node's local position at the sum of an anchor point, which comes from the parent's
 * rectangle, and an anchored position. Just the anchor point is stored; the anchored position is
 * what remains of the local position, so moving the node changes it. Changes of size, anchors or
 * pivot go through FollowAnchors, which recomputes the anchor point and goes on to the child
 * rectangles, as theirs depend on this one. Loading turns sizes and insets from content into a
 * size delta.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

constexpr Vector2 kDefaultSize{100, 100};
constexpr std::string_view kStretch = "Stretch";

}  // namespace

Vector2 AlignmentPoint(Alignment alignment) {
  // Relies on the enumerators' reading order, three to a row: `Right` is 5, so column 2 and row 1,
  // which gives (1, 0.5).
  const int column = int(alignment) % 3;
  const int row = int(alignment) / 3;
  return {float(column) / 2, 1 - float(row) / 2};
}

void RectTransform::Describe(Schema<RectTransform>& schema) {
  schema.Field("anchor", &RectTransform::anchors, &ReadAnchors)
      .Field("pivot", &RectTransform::pivot)
      .Field("size", &RectTransform::sizeDelta)
      .Field("inset", &RectTransform::inset)
      .Field("ignoreLayout", &RectTransform::ignoreLayout)
      .Field("anchorPoint", &RectTransform::anchorPoint);
}

void RectTransform::ReadAnchors(Anchors& anchors, const Json& json, const Reader& reader) {
  if (json.IsArray()) {
    // In the order min x, min y, max x, max y. The anchors' pivot goes back to the centre.
    Vector4 shares;
    ReadContent(shares, json, reader);
    anchors = {{shares.x, shares.y}, {shares.z, shares.w}};
    return;
  }
  std::string name = json.AsString();
  const bool stretches = name.starts_with(kStretch);
  // A plain "Stretch" stretches both axes. "StretchLeft" becomes `Left`, (0, 0.5): x stays at the
  // left edge, and y, being at 0.5, stretches from 0 to 1.
  if (stretches) name = name == kStretch ? "Center" : name.substr(kStretch.size());
  const std::optional<Alignment> place = ParseEnum<Alignment>(name);
  if (!place) reader.Fail(json.Dump() + " is no anchor");

  const Vector2 point = AlignmentPoint(*place);
  // The pivot goes to the same point, unless the content gives one of its own.
  anchors = {point, point, point};
  for (const int axis : {0, 1}) {
    if (!stretches || point[axis] != 0.5f) continue;
    anchors.min[axis] = 0;
    anchors.max[axis] = 1;
  }
}

Vector2 RectTransform::AnchoredPosition() const {
  return Vector2(Owner().LocalPosition()) - anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  anchorPoint = CurrentAnchorPoint();
  // Remembered so that `OnParentChanged` can tell whether the node has been moved since.
  lastPosition = anchorPoint + position;
  Owner().SetLocalPosition({lastPosition, Owner().LocalPosition().z});
}

void RectTransform::SetSizeDelta(Vector2 value) {
  // An unchanged value skips the walk through the rectangles below.
  if (std::exchange(sizeDelta, value) != value) FollowAnchors();
}

Vector2 RectTransform::Size() const {
  const RectTransform* parent = anchors.min == anchors.max ? nullptr : ParentRect();
  // With anchors from 0 to 1 in a parent 400 wide, a size delta of -20 gives 380.
  return parent ? SizeDelta() + parent->Size() * (anchors.max - anchors.min) : SizeDelta();
}

// The difference in brackets is the space between the anchors. If that is 400, a size of 300 needs
// a delta of -100.
void RectTransform::SetSize(Vector2 size) { SetSizeDelta(size - (Size() - SizeDelta())); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  anchors.min = min;
  anchors.max = max;
  FollowAnchors();
}

void RectTransform::SetPivot(Vector2 value) {
  pivot = value;
  FollowAnchors();
}

void RectTransform::AnchorAt(Vector2 point) {
  // Must come before `SetAnchors`, since `Size` still needs the old anchors. The children follow
  // in that call.
  sizeDelta = Size();
  pivot = point;
  SetAnchors(point, point);
}

Rect RectTransform::LocalRect() const {
  const Vector2 size = Size();
  // A width of 100 with the pivot at 0.25 runs from -25 to 75.
  return Rect::FromSize(-Pivot() * size, size);
}

Rect RectTransform::WorldRect() const { return LocalRect().Transformed(Owner().LocalToWorld()); }

Rect RectTransform::ScreenRect() const {
  const Rect world = WorldRect();
  const Ref<Canvas> canvas = GetComponentInParent<Canvas>(Search::All);
  if (!canvas) return world;
  return {canvas->WorldToScreen(world.min), canvas->WorldToScreen(world.max)};
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
  const Ref<Canvas> canvas = GetComponentInParent<Canvas>(Search::All);
  const Vector2 world = canvas ? canvas->ScreenToWorld(screenPoint) : screenPoint;
  return Owner().InverseTransformPoint({world, Owner().Position().z});
}

void RectTransform::FollowAnchors() {
  // Not a no-op: the argument is worked out with the old anchor point, and the setter then adds it
  // to the new one.
  SetAnchoredPosition(AnchoredPosition());
  for (const auto& child : Owner().OwnedChildren()) {
    // The walk stops at a child without a rectangle, whatever lies below it.
    if (const auto rect = child->GetComponent<RectTransform>()) rect->FollowAnchors();
  }
}

void RectTransform::OnLoaded(const TemplateOrigin*) {
  Vector2 size = sizeDelta.value_or(NaturalSize());
  Vector3 position = Owner().LocalPosition();
  const Vector4 rims = inset.value_or(Vector4{0});
  // Insets are given as left, top, right, bottom.
  const Vector2 low{rims[0], rims[3]};
  const Vector2 high{rims[2], rims[1]};
  for (const int axis : {0, 1}) {
    // A size without insets is already the size delta. With neither given, a stretched axis gets a
    // delta of 0 and fills the space between its anchors.
    if (anchors.min[axis] == anchors.max[axis] || (sizeDelta && !inset)) continue;
    // Insets of 10 and 30 give a delta of -40 and, with a pivot of 0.5, move the node by 10 - 20 =
    // -10.
    size[axis] = -(low[axis] + high[axis]);
    position[axis] += low[axis] + size[axis] * Pivot()[axis];
  }
  sizeDelta = size;
  Owner().SetLocalPosition(position);
}

// Takes the loaded anchor point off the local position and puts on the one that the parent's
// rectangle gives now.
void RectTransform::OnCreated() { SetAnchoredPosition(AnchoredPosition()); }

void RectTransform::OnParentChanged() {
  // A changed local position means that it kept its place in the world, and is to stay there.
  if (Vector2(Owner().LocalPosition()) != lastPosition) anchorPoint = CurrentAnchorPoint();
  // If the local position did not change, the old anchor point is still in place here, so the
  // anchored position carries over to the new parent.
  FollowAnchors();
}

const RectTransform* RectTransform::ParentRect() const {
  const Ref<Node> parent = Owner().Parent();
  return parent ? parent->GetComponent<RectTransform>().Get() : nullptr;
}

Vector2 RectTransform::CurrentAnchorPoint() const {
  const RectTransform* parent = ParentRect();
  if (!parent) return {};
  const Rect area = parent->LocalRect();
  // Between separate anchors, the pivot sets how far along the point lies: anchors 0 and 1 with a
  // pivot of 0.25 give a quarter of the parent.
  return area.min + area.Size() * glm::mix(anchors.min, anchors.max, Pivot());
}

Vector2 RectTransform::NaturalSize() const {
  const Ref<UiImage> image = GetComponent<UiImage>();
  return image && image->GetSprite() ? image->GetSprite()->Size() * kPixelsPerUnit : kDefaultSize;
}

namespace Tweens {

Tween AnchoredPosition(Ref<RectTransform> rect, Vector2 to, float seconds) {
  return To(
      rect->GetNode(), [=] { return rect->AnchoredPosition(); },
      [=](Vector2 position) { rect->SetAnchoredPosition(position); }, to, seconds);
}

Tween AnchoredX(Ref<RectTransform> rect, float to, float seconds) {
  return To(
      rect->GetNode(), [=] { return rect->AnchoredPosition().x; },
      [=](float x) { rect->SetAnchoredX(x); }, to, seconds);
}

Tween AnchoredY(Ref<RectTransform> rect, float to, float seconds) {
  return To(
      rect->GetNode(), [=] { return rect->AnchoredPosition().y; },
      [=](float y) { rect->SetAnchoredY(y); }, to, seconds);
}

Tween SizeDelta(Ref<RectTransform> rect, Vector2 to, float seconds) {
  // Each step goes through `SetSizeDelta`, so the rectangles below follow during the tween.
  return To(
      rect->GetNode(), [=] { return rect->SizeDelta(); },
      [=](Vector2 size) { rect->SetSizeDelta(size); }, to, seconds);
}

}  // namespace Tweens
}  // namespace engine

#pragma once

#include <optional>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace engine {

class Reader;
class Json;

/// Places in a rectangle, in reading order.
enum class Alignment {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
};
/// From (0, 0) at the bottom left to (1, 1).
Vector2 AlignmentPoint(Alignment alignment);

/// Makes its node a UI rectangle, y up, with its pivot on the node. The anchors are shares of the
/// parent's rectangle; the rectangle keeps its offsets from them when the parent changes size.
/// Moving the node and setting the anchored position are two ways to do the same thing.
class RectTransform final : public Component {
 public:
  static void Describe(Schema<RectTransform>& schema);

  /// Of the pivot, from the anchors.
  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);
  void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
  void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

  /// How much larger it is than the space between its anchors: its size, when they are one point.
  Vector2 SizeDelta() const { return sizeDelta.value_or(Vector2{0}); }
  void SetSizeDelta(Vector2 value);
  Vector2 Size() const;
  void SetSize(Vector2 size);

  Vector2 AnchorMin() const { return anchors.min; }
  Vector2 AnchorMax() const { return anchors.max; }
  Vector2 Pivot() const { return pivot.value_or(anchors.pivot); }
  /// These keep the anchored position and the size delta.
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 value);
  /// Puts both anchors and the pivot on one point, and keeps the size.
  void AnchorAt(Vector2 point);

  /// Around the pivot, in the node's own units.
  Rect LocalRect() const;
  /// In the world, which for an overlay is the screen's pixels.
  Rect WorldRect() const;
  /// In screen pixels.
  Rect ScreenRect() const;
  /// A screen position in the node's own units.
  Vector2 ScreenToLocal(Vector2 screenPoint) const;

  /// Layout groups leave it alone.
  bool IgnoresLayout() const { return ignoreLayout; }

  /// Moves it, and the rectangles below it, to where their anchors now are.
  void FollowAnchors();

 private:
  struct Anchors {
    Vector2 min{0.5f};
    Vector2 max{0.5f};
    Vector2 pivot{0.5f};
  };

  static void ReadAnchors(Anchors& anchors, const Json& json, const Reader& reader);
  void OnLoaded(const TemplateOrigin* origin) override;
  void OnCreated() override;
  void OnParentChanged() override;
  const RectTransform* ParentRect() const;
  Vector2 CurrentAnchorPoint() const;
  Vector2 NaturalSize() const;

  Anchors anchors;
  std::optional<Vector2> pivot;
  std::optional<Vector2> sizeDelta;
  std::optional<Vector4> inset;  ///< Content's way to give a stretched rectangle's offsets.
  bool ignoreLayout = false;
  /// The part of the node's local position that comes from the anchors.
  Vector2 anchorPoint{0};
  Vector2 lastPosition{0};
};

/// These belong to the rectangle's node, for `Tweens::Kill`.
namespace Tweens {
Tween AnchoredPosition(Ref<RectTransform> rect, Vector2 to, float seconds);
Tween AnchoredX(Ref<RectTransform> rect, float to, float seconds);
Tween AnchoredY(Ref<RectTransform> rect, float to, float seconds);
Tween SizeDelta(Ref<RectTransform> rect, Vector2 to, float seconds);
}  // namespace Tweens

}  // namespace engine

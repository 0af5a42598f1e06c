#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// Shows part of its content, which follows a finger, glides on and springs back from its ends.
/// What lies below its node is clipped to its rectangle.
class ScrollView : public Component, public IPointerDownHandler, public IDragHandler {
 public:
  static void Describe(Schema<ScrollView>& schema);

  Ref<RectTransform> Content() const { return content; }
  /// Its own rectangle, unless content names another.
  Ref<RectTransform> Viewport() const;
  bool Clips() const { return clip; }

  bool Horizontal() const { return horizontal; }
  void SetHorizontal(bool value) { horizontal = value; }
  bool Vertical() const { return vertical; }
  void SetVertical(bool value) { vertical = value; }

  /// (0, 0) shows the content's bottom left and (1, 1) its top right.
  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  void StopMovement() { velocity = {}; }

  /// Where the content was when the drag began. Whoever shifts the content under a finger shifts
  /// this too.
  Vector2 ContentStartPosition() const { return contentStartPosition; }
  void SetContentStartPosition(Vector2 position) { contentStartPosition = position; }

  void OnPointerDown(const PointerEvent& event) override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  /// Glides and springs; the layout phase calls it.
  void Advance();

  /// With the normalised position, in each step in which the content moved.
  Event<Vector2> OnValueChanged;

 protected:
  void OnDisabled() override;

 private:
  Rect ViewArea() const;
  Rect ContentArea() const;
  /// What would bring the content back within its ends after a move by `shift`.
  Vector2 Overshoot(Vector2 shift) const;
  Vector2 FreeAxes() const { return {horizontal, vertical}; }
  void Glide();

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = false;
  bool vertical = true;
  bool clip = true;

  std::optional<int> draggingPointer;
  Vector2 pointerStart{0};
  Vector2 contentStartPosition{0};
  Vector2 lastPosition{0};
  Vector2 velocity{0};
};

}  // namespace engine

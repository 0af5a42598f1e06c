#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"

namespace engine {

/// Arranges the rectangles directly below its node. The layout phase rebuilds it after `SetDirty`,
/// and unasked at first and when its size or its active children change.
class LayoutGroup : public Component {
 public:
  static void Describe(Schema<LayoutGroup>& schema);

  Ref<RectTransform> GetRect() const { return GetComponent<RectTransform>(); }
  /// During a rebuild, this asks for one in the next step.
  void SetDirty() { dirty = true; }
  bool IsDirty() const { return dirty; }

  // A rebuild calls these four in this order.
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void SetLayoutHorizontal() = 0;
  virtual void CalculateLayoutInputVertical() {}
  virtual void SetLayoutVertical() = 0;
  /// What the fields "fitWidth" and "fitHeight" size its rectangle to, after the calculation.
  virtual Vector2 PreferredSize() const = 0;

  void Rebuild();
  void RebuildIfNeeded();

 protected:
  /// The active child rectangles that don't ignore layout.
  std::vector<Ref<RectTransform>> LayoutChildren() const;

 private:
  void Fit(int axis);

  bool fitWidth = false;
  bool fitHeight = false;
  bool dirty = true;
  Vector2 builtSize{0};
  std::vector<Ref<RectTransform>> builtChildren;
};

/// A row or a column of children at their own sizes.
class LineLayout final : public LayoutGroup {
 public:
  static void Describe(Schema<LineLayout>& schema);

  void SetLayoutHorizontal() override { Arrange(0); }
  void SetLayoutVertical() override { Arrange(1); }
  Vector2 PreferredSize() const override;

 private:
  void Arrange(int axis);

  bool vertical = false;
  float spacing = 0;
  Vector2 padding{0};  ///< On each side.
  Alignment alignment = Alignment::Center;
};

namespace Layout {
/// The layout phase of a step: overlays, layout groups and scroll views.
void Update();
}  // namespace Layout

}  // namespace engine

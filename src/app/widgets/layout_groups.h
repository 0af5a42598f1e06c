#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "common/vocabulary.h"
#include "engine/ui/layout.h"

namespace zorpa {

/// The base of layout groups with fractional paddings. Axis 0 is horizontal and 1 vertical, and
/// positions count from the top left.
class CustomLayoutGroup : public engine::LayoutGroup {
 public:
  static void Describe(engine::Schema<CustomLayoutGroup>& schema);

  float PadLeft() const { return padLeft; }
  float PadRight() const { return padRight; }
  float PadTop() const { return padTop; }
  float PadBottom() const { return padBottom; }
  float PadHorizontal() const { return padLeft + padRight; }
  float PadVertical() const { return padTop + padBottom; }
  void SetPadLeft(float value) { SetProperty(padLeft, value); }
  void SetPadRight(float value) { SetProperty(padRight, value); }
  void SetPadTop(float value) { SetProperty(padTop, value); }
  void SetPadBottom(float value) { SetProperty(padBottom, value); }
  engine::Alignment ChildAlignment() const { return childAlignment; }
  void SetChildAlignment(engine::Alignment value) { SetProperty(childAlignment, value); }

  /// As of the last rebuild.
  float GetTotalMinSize(int axis) const { return totalMinSize[axis]; }
  float GetTotalPreferredSize(int axis) const { return totalPreferredSize[axis]; }
  /// -1 for a group that takes no spare room.
  float GetTotalFlexibleSize(int axis) const { return totalFlexibleSize[axis]; }
  Vector2 PreferredSize() const override { return totalPreferredSize; }

  void CalculateLayoutInputHorizontal() override { rectChildren = LayoutChildren(); }

 protected:
  template <class T>
  void SetProperty(T& current, T value) {
    if (std::exchange(current, value) != value) SetDirty();
  }

  float Padding(int axis) const { return axis == 0 ? PadHorizontal() : PadVertical(); }
  float GetAlignmentOnAxis(int axis) const;
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  /// Without a `size`, the child keeps its own.
  static void SetChildAlongAxis(engine::RectTransform& rect, int axis, float pos,
                                std::optional<float> size = {}) {
    SetChildAlongAxisWithScale(rect, axis, pos, size, 1);
  }
  static void SetChildAlongAxisWithScale(engine::RectTransform& rect, int axis, float pos,
                                         std::optional<float> size, float scaleFactor);

  std::vector<Ref<engine::RectTransform>> rectChildren;

 private:
  float padLeft = 0;
  float padRight = 0;
  float padTop = 0;
  float padBottom = 0;
  engine::Alignment childAlignment = engine::Alignment::TopLeft;

  Vector2 totalMinSize{0};
  Vector2 totalPreferredSize{0};
  Vector2 totalFlexibleSize{0};
};

/// Gives its children one size and lays them out in rows and columns.
class CustomGridLayoutGroup : public CustomLayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  static void Describe(engine::Schema<CustomGridLayoutGroup>& schema);

  Vector2 CellSize() const { return cellSize; }
  Vector2 Spacing() const { return spacing; }
  int ConstraintCount() const { return std::max(1, constraintCount); }
  void SetStartCorner(Corner value) { SetProperty(startCorner, value); }
  void SetStartAxis(Axis value) { SetProperty(startAxis, value); }
  void SetCellSize(Vector2 value) { SetProperty(cellSize, value); }
  void SetSpacing(Vector2 value) { SetProperty(spacing, value); }
  void SetConstraint(Constraint value) { SetProperty(constraint, value); }
  void SetConstraintCount(int value) { SetProperty(constraintCount, std::max(1, value)); }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
  void SetLayoutVertical() override { SetCellsAlongAxis(1); }

 private:
  /// The horizontal pass sizes the cells, and the vertical one places them.
  void SetCellsAlongAxis(int axis) { axis == 0 ? SizeCells() : PlaceCells(); }
  void SizeCells();
  void PlaceCells();
  int ChildCount() const { return static_cast<int>(rectChildren.size()); }
  /// The cells along an axis: as the constraint has it, or else as many as fit.
  int CellCount(int axis) const;
  float Span(int axis, int cells) const;

  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Vector2 cellSize{100};
  Vector2 spacing{0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;
};

}  // namespace zorpa

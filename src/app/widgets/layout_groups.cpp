/*
 * Measures a group of children and lays them out as a grid, in passes that build on one another.
 * The horizontal input pass gathers `rectChildren`, which the later passes read, so it has to run
 * first. The vertical input pass and the placing also read the group's own rectangle, whose size
 * must be settled by then. Cells get their size in the horizontal layout pass and their position
 * on both axes in the vertical one.
 */
#include "app/widgets/layout_groups.h"

#include <cmath>
#include <limits>

#include "engine/scene/schema.h"

namespace zorpa {
namespace {

constexpr Vector2 kTopLeft{0, 1};
/// Keeps rounding from costing a cell that fits exactly.
constexpr float kTolerance = 0.001f;
constexpr float kRigid = -1;

// Rounds up without adding to `cells` first: `perLine` can be the largest int, and a sum would
// overflow. 10 cells at 3 a line take 4 lines.
int LinesFor(int cells, int perLine) { return cells / perLine + (cells % perLine > 0 ? 1 : 0); }

}  // namespace

void CustomLayoutGroup::Describe(engine::Schema<CustomLayoutGroup>& schema) {
  schema.Field("padLeft", &CustomLayoutGroup::padLeft)
      .Field("padRight", &CustomLayoutGroup::padRight)
      .Field("padTop", &CustomLayoutGroup::padTop)
      .Field("padBottom", &CustomLayoutGroup::padBottom)
      .Field("childAlignment", &CustomLayoutGroup::childAlignment);
}

float CustomLayoutGroup::GetAlignmentOnAxis(int axis) const {
  const Vector2 point = engine::AlignmentPoint(childAlignment);
  // The vertical value is flipped because layout positions count down from the top.
  return axis == 0 ? point.x : 1 - point.y;
}

// With a width of 500, paddings of 10 on each side and 400 of cells, the surplus is 80; centred
// cells then start at 10 + 40 = 50. A negative surplus moves the start back, so centred cells
// overflow at both ends.
float CustomLayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float surplus = GetRect()->Size()[axis] - (Padding(axis) + requiredSpaceWithoutPadding);
  return (axis == 0 ? padLeft : padTop) + surplus * GetAlignmentOnAxis(axis);
}

void CustomLayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred,
                                              float totalFlexible, int axis) {
  totalMinSize[axis] = totalMin;
  totalPreferredSize[axis] = totalPreferred;
  totalFlexibleSize[axis] = totalFlexible;
}

void CustomLayoutGroup::SetChildAlongAxisWithScale(engine::RectTransform& rect, int axis, float pos,
                                                   std::optional<float> size, float scaleFactor) {
  // With both anchors on one point, the size delta is the size itself.
  rect.SetAnchors(kTopLeft, kTopLeft);
  Vector2 sizeDelta = rect.SizeDelta();
  if (size) sizeDelta[axis] = *size;
  rect.SetSizeDelta(sizeDelta);
  // The anchored position is that of the pivot. For `pos` 20, a length of 100 and a central pivot,
  // x becomes 70 and y becomes -70, since anchored y grows upward.
  const float length = sizeDelta[axis] * scaleFactor;
  if (axis == 0) {
    rect.SetAnchoredX(pos + length * rect.Pivot().x);
  } else {
    rect.SetAnchoredY(-pos - length * (1 - rect.Pivot().y));
  }
}

void CustomGridLayoutGroup::Describe(engine::Schema<CustomGridLayoutGroup>& schema) {
  schema.Field("startCorner", &CustomGridLayoutGroup::startCorner)
      .Field("startAxis", &CustomGridLayoutGroup::startAxis)
      .Field("cellSize", &CustomGridLayoutGroup::cellSize)
      .Field("spacing", &CustomGridLayoutGroup::spacing)
      .Field("constraint", &CustomGridLayoutGroup::constraint)
      .Field("constraintCount", &CustomGridLayoutGroup::constraintCount);
}

int CustomGridLayoutGroup::CellCount(int axis) const {
  if (constraint != Constraint::Flexible) {
    const int fixedAxis = constraint == Constraint::FixedColumnCount ? 0 : 1;
    return axis == fixedAxis ? ConstraintCount() : LinesFor(ChildCount(), ConstraintCount());
  }
  const float pitch = cellSize[axis] + spacing[axis];
  // Cells without a positive pitch all go on one line, and the division below never meets a zero.
  if (pitch <= 0) return std::numeric_limits<int>::max();
  // A line of n cells has n - 1 gaps, so one spacing is added to the room: 320 with cells of 100
  // and gaps of 10 gives 330 / 110 = 3.
  const float room = GetRect()->Size()[axis] - Padding(axis) + spacing[axis] + kTolerance;
  return std::max(1, static_cast<int>(std::floor(room / pitch)));
}

float CustomGridLayoutGroup::Span(int axis, int cells) const {
  return (cellSize[axis] + spacing[axis]) * static_cast<float>(cells) - spacing[axis];
}

void CustomGridLayoutGroup::CalculateLayoutInputHorizontal() {
  CustomLayoutGroup::CalculateLayoutInputHorizontal();
  const bool isFlexible = constraint == Constraint::Flexible;
  const int fewest = isFlexible ? 1 : CellCount(0);
  // Aims at a square: 10 children ask for 4 columns.
  const int preferred = isFlexible ? static_cast<int>(std::ceil(std::sqrt(ChildCount()))) : fewest;
  SetLayoutInputForAxis(PadHorizontal() + Span(0, fewest), PadHorizontal() + Span(0, preferred),
                        kRigid, 0);
}

void CustomGridLayoutGroup::CalculateLayoutInputVertical() {
  const int rows =
      constraint == Constraint::Flexible ? LinesFor(ChildCount(), CellCount(0)) : CellCount(1);
  const float height = PadVertical() + Span(1, rows);
  SetLayoutInputForAxis(height, height, kRigid, 1);
}

void CustomGridLayoutGroup::SizeCells() {
  for (const auto& child : rectChildren) {
    child->SetAnchors(kTopLeft, kTopLeft);
    child->SetSizeDelta(cellSize);
  }
}

void CustomGridLayoutGroup::PlaceCells() {
  if (rectChildren.empty()) return;
  const int main = static_cast<int>(startAxis);
  const int cross = 1 - main;
  const int perLine = CellCount(main);
  glm::ivec2 used;
  // Counts the cells in use, not those that would fit, so that alignment moves the filled block.
  used[main] = std::min(perLine, ChildCount());
  used[cross] = std::min(CellCount(cross), LinesFor(ChildCount(), perLine));
  // Relies on the order of `Corner`: odd values lie on the right, and values from 2 up at the
  // bottom.
  const glm::bvec2 mirrored{static_cast<int>(startCorner) % 2, static_cast<int>(startCorner) / 2};

  for (const int axis : {0, 1}) {
    const float start = GetStartOffset(axis, Span(axis, used[axis]));
    for (int i = 0; i < ChildCount(); ++i) {
      // With rows of 3, item 5 goes to column 2 of row 1; mirrored from the right, it goes to
      // column 0.
      int place = axis == main ? i % perLine : i / perLine;
      if (mirrored[axis]) place = used[axis] - 1 - place;
      const float offset = (cellSize[axis] + spacing[axis]) * static_cast<float>(place);
      SetChildAlongAxis(*rectChildren[i], axis, start + offset, cellSize[axis]);
    }
  }
}

}  // namespace zorpa

/*
 * Runs the layout phase and lines children up in rows and columns. Update fits the canvases to the
 * screen and gathers the groups and scroll views below them; then the groups rebuild, children
 * before parents, and the views advance last, over settled content. A rebuild finishes the width
 * before it starts on the height. It also records the size and children it worked with, which
 * later steps compare to see whether another is due.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

/// The enabled `T`s of a canvas, parents first.
template <class T>
void Gather(const Node& node, std::vector<Ref<T>>& found) {
  for (const auto& component : node.OwnedComponents()) {
    T* match = dynamic_cast<T*>(component.get());
    if (match && match->Enabled()) found.push_back(match);
  }
  for (const auto& child : node.OwnedChildren()) {
    // A nested enabled canvas has its own turn in `Layout::Update`, so going into it here would
    // find its groups twice.
    if (child->ActiveSelf() && !child->GetComponent<Canvas>()) Gather(*child, found);
  }
}

}  // namespace

void LayoutGroup::Describe(Schema<LayoutGroup>& schema) {
  schema.Field("fitWidth", &LayoutGroup::fitWidth)
      .Field("fitHeight", &LayoutGroup::fitHeight)
      .Requires<RectTransform>();
}

void LayoutGroup::Rebuild() {
  // Cleared before the work: clearing it at the end would lose a `SetDirty` made by one of the
  // calls below.
  dirty = false;
  builtChildren = LayoutChildren();
  CalculateLayoutInputHorizontal();
  if (fitWidth) Fit(0);
  SetLayoutHorizontal();
  // This comes after the width is set, so that a height that depends on the width can use the new
  // one.
  CalculateLayoutInputVertical();
  if (fitHeight) Fit(1);
  SetLayoutVertical();
  // Taken after fitting, so the group's own resizing does not count as a change in the next step.
  builtSize = GetRect()->Size();
}

void LayoutGroup::RebuildIfNeeded() {
  // The children are compared as a list, not by their sizes: a child that merely grows needs a
  // `SetDirty`.
  if (dirty || builtSize != GetRect()->Size() || builtChildren != LayoutChildren()) Rebuild();
}

std::vector<Ref<RectTransform>> LayoutGroup::LayoutChildren() const {
  std::vector<Ref<RectTransform>> children;
  for (const auto& child : Owner().OwnedChildren()) {
    if (!child->ActiveSelf() || child->IsBeingDestroyed()) continue;
    const Ref<RectTransform> rect = child->GetComponent<RectTransform>();
    if (rect && !rect->IgnoresLayout()) children.push_back(rect);
  }
  return children;
}

void LayoutGroup::Fit(int axis) {
  Vector2 size = GetRect()->Size();
  size[axis] = PreferredSize()[axis];
  GetRect()->SetSize(size);
}

void LineLayout::Describe(Schema<LineLayout>& schema) {
  schema.Field("vertical", &LineLayout::vertical)
      .Field("spacing", &LineLayout::spacing)
      .Field("padding", &LineLayout::padding)
      .Field("alignment", &LineLayout::alignment);
}

Vector2 LineLayout::PreferredSize() const {
  const int along = vertical ? 1 : 0;
  const int across = 1 - along;
  const auto children = LayoutChildren();
  Vector2 size{0};
  for (const auto& child : children) {
    size[along] += child->Size()[along];
    size[across] = std::max(size[across], child->Size()[across]);
  }
  // Three children 50 wide with a spacing of 10 and a padding of 5 come to 150 + 20 + 10 = 180.
  if (!children.empty()) size[along] += spacing * float(children.size() - 1);
  return size + 2.f * padding;
}

void LineLayout::Arrange(int axis) {
  const bool isAlong = axis == (vertical ? 1 : 0);
  const float room = GetRect()->Size()[axis];
  const float share = AlignmentPoint(alignment)[axis];
  auto children = LayoutChildren();
  // A column reads downwards, against the axis.
  if (vertical) std::ranges::reverse(children);

  // With a room of 200, a preferred 180 and centre alignment, the first child starts at 5 + 20 *
  // 0.5 = 15. If the children need more than the room, the difference is negative and the overflow
  // is shared out the same way.
  float cursor = padding[axis] + (room - PreferredSize()[axis]) * share;
  for (const auto& child : children) {
    // Read before the anchors change: `SetAnchors` keeps the size delta, not the size, so a
    // stretched child would otherwise lose the part it had from its parent.
    const Vector2 size = child->Size();
    child->SetAnchors({0, 0}, {0, 0});
    child->SetSize(size);
    const float spare = room - 2 * padding[axis] - size[axis];
    const float start = isAlong ? cursor : padding[axis] + spare * share;
    Vector2 position = child->AnchoredPosition();
    // The anchored position is that of the pivot, not of the child's lower left corner.
    position[axis] = start + size[axis] * child->Pivot()[axis];
    child->SetAnchoredPosition(position);
    cursor += size[axis] + spacing;
  }
}

void Layout::Update() {
  std::vector<Ref<LayoutGroup>> groups;
  std::vector<Ref<ScrollView>> views;
  for (Canvas* canvas : Canvas::AllEnabled()) {
    Guard(canvas, [&] { canvas->FitToScreen(); });
    Gather(*canvas->GetNode(), groups);
    Gather(*canvas->GetNode(), views);
  }
  // Inner groups first, as the outer ones go by their sizes.
  std::ranges::reverse(groups);
  for (const auto& group : groups) Guard(group, [&] { group->RebuildIfNeeded(); });
  for (const auto& view : views) Guard(view, [&] { view->Advance(); });
}

}  // namespace engine

/*
 * Shows a long list with a small pool of cells, moving those that leave one end of the view to the
 * other. `InitCoroutine` must finish first, since it finds the layout data and builds the pool
 * that scrolling works on. Each scroll then recycles cells, corrects the content's length and
 * moves cells and content by opposite amounts, so nothing jumps on screen. `firstItem` and the
 * pool's order together tell which item a cell shows.
 */
#include "app/widgets/recycling_system.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/schema.h"

namespace zorpa {
namespace {

constexpr float kMinPoolCoverage = 1.5f;  ///< Viewport lengths.
constexpr int kMinPoolSize = 3;
constexpr float kRecyclingThreshold = 0.2f;  ///< Viewport lengths beyond each end.

}  // namespace

void GridLayoutData::Describe(engine::Schema<GridLayoutData>& schema) {
  schema.Field("leftPadding", &GridLayoutData::leftPadding)
      .Field("rightPadding", &GridLayoutData::rightPadding)
      .Field("topPadding", &GridLayoutData::topPadding)
      .Field("bottomPadding", &GridLayoutData::bottomPadding)
      .Field("cellSize", &GridLayoutData::cellSize)
      .Field("spacing", &GridLayoutData::spacing);
}

void CustomPaddingData::OnCreated() {
  // Half the view's height times the aspect is half its width: 5 * 1.6 = 8.
  GetComponent<GridLayoutData>()->leftPadding =
      engine::FindComponent<engine::Camera>()->OrthographicSize() * engine::Screen::Aspect();
}

engine::Routine RecyclingSystem::InitCoroutine(std::function<void()> onInitialized) {
  BeforeWaiting();
  Content->AnchorAt(ContentAnchor());
  Content->SetAnchoredPosition({0, 0});
  co_await engine::NextFrame();

  layoutData = Content->GetComponent<GridLayoutData>();
  // The size along the list must be positive because `CreateCellPool` divides by it.
  if (!layoutData || layoutData->cellSize[axis] <= 0) {
    throw std::runtime_error("a list's content needs a GridLayoutData with a cell size");
  }
  CreateCellPool();
  const float lines = static_cast<float>(LineCount());
  SetContentLength(EndPaddings() + lines * layoutData->cellSize[axis] +
                   (lines - 1) * layoutData->spacing[axis]);
  if (onInitialized) onInitialized();
}

void RecyclingSystem::ResetCellPool() {
  // The pool is emptied before its cells are destroyed, and cells that are already gone are
  // skipped.
  for (const auto& cell : std::exchange(cellPool, {})) {
    if (cell) engine::Destroy(cell->GetNode());
  }
}

void RecyclingSystem::CreateCellPool() {
  ResetCellPool();
  // Copied here so that a later change of `segments` can't upset the arithmetic of a live pool.
  cellsPerLine = IsGrid ? segments : 1;
  firstItem = firstLine = 0;
  // A viewport of 800 with cells of 100 needs 1200 / 100 = 12 lines, or 36 cells at 3 a line. A
  // shorter list gets one cell for each item.
  const float length = kMinPoolCoverage * Viewport->Size()[axis];
  const int lines = static_cast<int>(std::ceil(length / layoutData->cellSize[axis]));
  const int size =
      std::min(std::max(lines * cellsPerLine, kMinPoolSize), DataSource->GetItemCount());
  while (EndItem() < size) AddCell();
}

void RecyclingSystem::AddCell() {
  const Ref<engine::RectTransform> cell = engine::Instantiate(PrototypeCell, Content->GetNode());
  cell->GetNode()->SetName("Cell");
  cell->AnchorAt(CellAnchor());
  cell->SetSizeDelta(layoutData->cellSize);
  // Read before the cell joins the pool, which moves `EndItem()` on by one.
  const int item = EndItem();
  cellPool.push_back(cell);
  Place(*cell, item);
  DataSource->InitCell(cell->GetComponent<ICell>());
  DataSource->SetCell(cell->GetComponent<ICell>(), item);
}

void RecyclingSystem::Place(engine::RectTransform& cell, int item) const {
  cell.SetAnchoredPosition(CellPosition(item / cellsPerLine - firstLine, item % cellsPerLine));
}

void RecyclingSystem::Show(engine::RectTransform& cell, int item) const {
  Place(cell, item);
  engine::Guard(&cell, [&] { DataSource->SetCell(cell.GetComponent<ICell>(), item); });
}

float RecyclingSystem::Pitch() const {
  // Measured from real positions, so it holds for each subclass, whether or not its cells are
  // spaced.
  return glm::distance(CellPosition(1, 0), CellPosition(0, 0));
}

int RecyclingSystem::LineCount() const {
  return cellPool.empty() ? 0 : (EndItem() - 1) / cellsPerLine - firstItem / cellsPerLine + 1;
}

void RecyclingSystem::SetContentLength(float length) const {
  Vector2 size = Content->SizeDelta();
  size[axis] = length;
  Content->SetSizeDelta(size);
}

RecyclingSystem::Span RecyclingSystem::SpanOf(const engine::RectTransform& rect) const {
  const Rect area = rect.WorldRect();
  // A downward list has a negative `forward`, which swaps the ends: y from 2 to 5 becomes the span
  // -5 to -2. Later items thus have larger values in both directions.
  const float a = area.min[axis] * forward[axis];
  const float b = area.max[axis] * forward[axis];
  return {std::min(a, b), std::max(a, b)};
}

RecyclingSystem::Span RecyclingSystem::RecyclingBounds() const {
  // A pool of a few large cells has less to spare than the threshold, and would never recycle.
  const int wholeLines = static_cast<int>(cellPool.size()) / cellsPerLine;
  // What the pool covers beyond one viewport, with one line set aside: 12 lines of 100 in a view
  // of 800 give 1100 / 800 - 1 = 0.375. Half of it goes to each end.
  const float spare = static_cast<float>(wholeLines - 1) * Pitch() / Viewport->Size()[axis] - 1;
  const Span view = SpanOf(*Viewport);
  const float margin = engine::Clamp(spare / 2, 0, kRecyclingThreshold) * (view.end - view.start);
  return {view.start - margin, view.end + margin};
}

Vector2 RecyclingSystem::OnValueChangedListener(Vector2 direction) {
  if (recycling || cellPool.empty()) return {0, 0};
  recycling = true;
  const engine::ScopeExit done([this] { recycling = false; });

  const int linesBefore = LineCount();
  const Span bounds = RecyclingBounds();
  // The content moves against `forward` when the user goes on to later items, hence the minus.
  const float advance = -glm::dot(direction, forward);
  if (advance > 0 && SpanOf(*cellPool.back()).start < bounds.end) RecycleForward(bounds);
  if (advance < 0 && SpanOf(*cellPool.front()).end > bounds.start) RecycleBackward(bounds);
  // In a grid the same number of cells can touch more or fewer lines than before.
  SetContentLength(Content->SizeDelta()[axis] +
                   static_cast<float>(LineCount() - linesBefore) * Pitch());

  // `firstLine` has kept its old value during the recycling, so moved cells were placed in line
  // with the rest and could be measured. The result is negative after going back.
  const int linesGone = firstItem / cellsPerLine - firstLine;
  if (linesGone == 0) return {0, 0};
  firstLine += linesGone;
  for (int item = firstItem; const auto& cell : cellPool) Place(*cell, item++);
  // If 2 lines of 110 have gone from a vertical list, its cells move up by 220 and its content
  // down by 220.
  const Vector2 shift = forward * (static_cast<float>(linesGone) * Pitch());
  Content->SetAnchoredPosition(Content->AnchoredPosition() + shift);
  return shift;
}

void RecyclingSystem::RecycleForward(Span bounds) {
  while (SpanOf(*cellPool.front()).end < bounds.start && EndItem() < DataSource->GetItemCount()) {
    cellPool.push_back(cellPool.front());
    cellPool.pop_front();
    ++firstItem;
    // `firstItem` has already advanced, so the last item is the new one: 12 cells from item 1 end
    // with item 12.
    Show(*cellPool.back(), EndItem() - 1);
  }
}

void RecyclingSystem::RecycleBackward(Span bounds) {
  while (SpanOf(*cellPool.back()).start > bounds.end && firstItem > 0) {
    cellPool.push_front(cellPool.back());
    cellPool.pop_back();
    --firstItem;
    Show(*cellPool.front(), firstItem);
  }
}

Vector2 VerticalRecyclingSystem::CellPosition(int line, int segment) const {
  const Vector2 offset = (layoutData->cellSize + layoutData->spacing) * Vector2(segment, line);
  // Without a grid, x is 0 because the cell is anchored to the middle.
  return {IsGrid ? layoutData->leftPadding + offset.x : 0, -layoutData->topPadding - offset.y};
}

void HorizontalRecyclingSystem::CreateCellPool() {
  const Ref<Node> prototype = PrototypeCell->GetNode();
  // Copies are made from an active prototype, which is then hidden again unless it is a template.
  prototype->SetActive(true);
  RecyclingSystem::CreateCellPool();
  if (!prototype->IsTemplate()) prototype->SetActive(false);
}

Vector2 HorizontalRecyclingSystem::CellPosition(int line, int segment) const {
  const Vector2 offset = layoutData->cellSize * Vector2(line, segment);
  return {layoutData->leftPadding + offset.x, -offset.y};
}

}  // namespace zorpa

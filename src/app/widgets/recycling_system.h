#pragma once

#include <deque>
#include <functional>

#include "common/vocabulary.h"
#include "engine/ui/rect_transform.h"

namespace zorpa {

/// Marks the component of a list's cell that its data source fills.
class ICell {
 public:
  virtual ~ICell() = default;
};

class IRollivantDataSource {
 public:
  virtual ~IRollivantDataSource() = default;

  virtual int GetItemCount() = 0;
  /// Once for each new cell.
  virtual void InitCell(Ref<ICell> cell) = 0;
  virtual void SetCell(Ref<ICell> cell, int index) = 0;
};

/// The measures of a list, on its content.
class GridLayoutData : public engine::Component {
 public:
  static void Describe(engine::Schema<GridLayoutData>& schema);

  float leftPadding = 0;
  float rightPadding = 0;
  float topPadding = 0;
  float bottomPadding = 0;
  Vector2 cellSize{0};
  Vector2 spacing{0};
};

/// Starts a list half a view from its left end.
class CustomPaddingData : public engine::Component {
 protected:
  void OnCreated() override;
};

/// Keeps a pool of cells that shows one unbroken run of a list's items. The content is only as long
/// as the pool: when cells go round to the other end, it is moved back by as much.
///
/// A line is a row of a vertical list or a column of a horizontal one; it has `segments` cells.
class RecyclingSystem : public engine::Object {
 public:
  static void SetCenterAnchor(Ref<engine::RectTransform> rect) { rect->AnchorAt({0.5f, 0.5f}); }

  /// Builds the pool a frame later, when the viewport has been laid out.
  engine::Routine InitCoroutine(std::function<void()> onInitialized);
  void ResetCellPool();
  /// Recycles after the content moved by `direction`, and gives the shift that this made.
  Vector2 OnValueChangedListener(Vector2 direction);

  Ref<IRollivantDataSource> DataSource;
  Ref<engine::RectTransform> Viewport;
  Ref<engine::RectTransform> Content;
  Ref<engine::RectTransform> PrototypeCell;
  bool IsGrid = false;
  int segments = 1;  ///< Takes effect when the pool is next built.

 protected:
  /// `forward` is the way in which later items lie.
  explicit RecyclingSystem(Vector2 forward) : forward(forward), axis(forward.x == 0 ? 1 : 0) {}

  virtual void BeforeWaiting() {}
  virtual void CreateCellPool();
  virtual Vector2 ContentAnchor() const = 0;
  virtual Vector2 CellAnchor() const = 0;
  virtual Vector2 CellPosition(int line, int segment) const = 0;
  /// The two paddings along the list.
  virtual float EndPaddings() const = 0;

  Ref<GridLayoutData> layoutData;

 private:
  struct Span {
    float start;
    float end;
  };

  /// World units along `forward`.
  Span SpanOf(const engine::RectTransform& rect) const;
  Span RecyclingBounds() const;
  float Pitch() const;
  int EndItem() const { return firstItem + static_cast<int>(cellPool.size()); }
  int LineCount() const;
  void AddCell();
  void Place(engine::RectTransform& cell, int item) const;
  void Show(engine::RectTransform& cell, int item) const;
  void RecycleForward(Span bounds);
  void RecycleBackward(Span bounds);
  void SetContentLength(float length) const;

  Vector2 forward;
  int axis;
  std::deque<Ref<engine::RectTransform>> cellPool;  ///< In the order of their items.
  int cellsPerLine = 1;
  int firstItem = 0;
  int firstLine = 0;  ///< The line that lies at the content's start.
  bool recycling = false;
};

class VerticalRecyclingSystem final : public RecyclingSystem {
 public:
  VerticalRecyclingSystem() : RecyclingSystem({0, -1}) {}

 private:
  void BeforeWaiting() override { ResetCellPool(); }
  Vector2 ContentAnchor() const override { return {0.5f, 1}; }
  Vector2 CellAnchor() const override { return {IsGrid ? 0 : 0.5f, 1}; }
  Vector2 CellPosition(int line, int segment) const override;
  float EndPaddings() const override { return layoutData->topPadding + layoutData->bottomPadding; }
};

/// Its cells touch: the spacing only lengthens the content.
class HorizontalRecyclingSystem final : public RecyclingSystem {
 public:
  HorizontalRecyclingSystem() : RecyclingSystem({1, 0}) {}

 private:
  void CreateCellPool() override;
  Vector2 ContentAnchor() const override { return CellAnchor(); }
  Vector2 CellAnchor() const override { return {0, IsGrid ? 1 : 0.5f}; }
  Vector2 CellPosition(int line, int segment) const override;
  float EndPaddings() const override { return layoutData->leftPadding + layoutData->rightPadding; }
};

}  // namespace zorpa

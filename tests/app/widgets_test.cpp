/*
 * Lays out real templates in a running player and checks the numbers and positions that the
 * widgets produce. The recycling list is run in five shapes: its data source counts the cells made
 * and writes an item's number into each cell, so the tests can see which items the pool shows and
 * where. Smaller tests cover the grid layout, the radio group and the paging carousel. Layout
 * settles over frames, so the tests wait after a change before they measure.
 */
#include <gmock/gmock.h>

#include "app/widgets/layout_groups.h"
#include "app/widgets/rollivant.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "playtest/player.h"

namespace zorpa {
namespace {

using engine::RectTransform;

void Show(Player& player, const std::string& name) {
  engine::Instantiate(engine::LoadAsset<Node>("templates/frame/" + name));
  player.Wait(2);
}

struct NumberCell : engine::Component, ICell {
  // No item has this number, so a cell that was made but not filled stands out.
  int number = -1;
};

struct Numbers : engine::Object, IRollivantDataSource {
  int GetItemCount() override { return count; }
  void InitCell(Ref<ICell>) override { ++cellsMade; }
  void SetCell(Ref<ICell> cell, int index) override { cell.As<NumberCell>()->number = index; }

  int count = 1000;
  int cellsMade = 0;
};

// One row of the test table. Segments are the columns of a vertical list or the rows of a
// horizontal one, cells are square, and pool is the number of cells the list is expected to make.
struct ListShape {
  const char* name;
  DirectionType direction;
  int segments;
  float cell;
  int count;
  int pool;
};

class RecyclingList : public testing::TestWithParam<ListShape> {
 protected:
  RecyclingList() {
    engine::Register<NumberCell>();
    // The component goes onto the loaded template itself, so each cell copied from it has one. It
    // must be there before the list is initialized.
    engine::LoadAsset<Node>("templates/frame/Cell")->AddComponent<NumberCell>();
    Show(player, "List");
    list = player.Find<Rollivant>("View");
    list->Direction = GetParam().direction;
    list->IsGrid = GetParam().segments > 1;
    list->SetSegments(GetParam().segments);
    list->Content()->GetComponent<GridLayoutData>()->cellSize = Vector2{GetParam().cell};
    numbers.count = GetParam().count;
    list->Initialize(&numbers);
    player.Wait(2);
  }

  /// Flings until `number` is in the pool, then on to the end.
  void ScrollTo(int number, int way) {
    const bool isVertical = GetParam().direction == DirectionType::Vertical;
    // Half of a 300 pixel drag across the centre. With way 1 a vertical list is dragged from (640,
    // 510) to (640, 210); way -1 reverses it.
    const Vector2 half = Vector2(isVertical ? 0 : 150 * way, isVertical ? 150 * way : 0);
    const auto fling = [&] {
      player.Drag({640 + half.x, 360 + half.y}, {640 - half.x, 360 - half.y}, 6);
      player.Wait(15);
      ExpectAnUnbrokenRun();
    };
    // Bounded, so that a list that stops moving fails the test instead of hanging it.
    for (int i = 0; i < 500 && !Cells().contains(number); ++i) fling();
    // Being in the pool does not mean being in view, since a cell may lie beyond the edge. One
    // more fling and a long rest bring the end to a stop.
    fling();
    player.Wait(120);
  }

  std::map<int, Rect> Cells() const {
    std::map<int, Rect> cells;
    for (const auto& cell : list->GetComponentsInChildren<NumberCell>()) {
      cells[cell->number] = cell->GetComponent<RectTransform>()->ScreenRect();
    }
    return cells;
  }

  void ExpectAnUnbrokenRun() const {
    const auto cells = Cells();
    // Cells are keyed by number, so two showing the same item would fall together and leave fewer
    // than the pool.
    ASSERT_EQ(cells.size(), GetParam().pool);
    for (const auto& [number, area] : cells) {
      // The neighbour in scroll direction is one whole line further: in a grid of three columns
      // item 4 lies next to item 7. The cells touch, so the distance equals a cell's width.
      const auto next = cells.find(number + GetParam().segments);
      if (next == cells.end()) continue;
      ASSERT_NEAR(glm::distance(area.min, next->second.min), area.Width(), 0.5f) << number;
    }
    // All numbers differ, so first and last being pool minus one apart leaves no room for a gap.
    ASSERT_EQ(cells.rbegin()->first - cells.begin()->first + 1, GetParam().pool);
  }

  bool IsInView(int number) const {
    // Two pixels larger than the viewport, one on each side, so a cell flush with the edge
    // survives rounding.
    const Rect view = Rect::Around({640, 360}, list->Viewport()->ScreenRect().Size() + 2.f);
    const auto cells = Cells();
    return cells.contains(number) && view.Contains(cells.at(number).min) &&
           view.Contains(cells.at(number).max);
  }

  Player player{Fixture("stage")};
  Numbers numbers;
  Ref<Rollivant> list;
};

TEST_P(RecyclingList, ScrollsToBothEndsWithAFixedPool) {
  const Rect first = Cells().at(0);
  ScrollTo(numbers.count - 1, 1);
  EXPECT_TRUE(IsInView(numbers.count - 1));
  ScrollTo(0, -1);
  EXPECT_LT(glm::distance(Cells().at(0).min, first.min), 1);
  // Going to the end and back may fill cells anew but must not make further ones.
  EXPECT_EQ(numbers.cellsMade, GetParam().pool);
}

TEST_P(RecyclingList, TwoReloadsInARowBuildOnePool) {
  list->ReloadData();
  list->ReloadData();
  player.Wait(3);
  EXPECT_EQ(list->Content()->GetNode()->ChildCount(), GetParam().pool);
  // One pool from the fixture's Initialize and one for both reloads together; three would mean
  // that each reload built its own.
  EXPECT_EQ(numbers.cellsMade, 2 * GetParam().pool);
}

// The pool grows with the lines and not with the items: nine lines of 1, 3 or 2 cells give 9, 27
// and 18, and cells of 300 need just 3. TwoRows has 101 items so that its last line is half full.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RecyclingList,
    testing::Values(ListShape{"Column", DirectionType::Vertical, 1, 100, 1000, 9},
                    ListShape{"Grid", DirectionType::Vertical, 3, 100, 1000, 27},
                    ListShape{"Row", DirectionType::Horizontal, 1, 100, 1000, 9},
                    ListShape{"TwoRows", DirectionType::Horizontal, 2, 100, 101, 18},
                    ListShape{"LargeCells", DirectionType::Vertical, 1, 300, 8, 3}),
    [](const auto& info) { return info.param.name; });

TEST(GridLayout, PlacesCellsByCornerAxisAndConstraint) {
  using Grid = CustomGridLayoutGroup;
  Player player{Fixture("stage")};
  Show(player, "Grid");
  const auto grid = player.Find<Grid>("Group");
  const auto place = [&](const char* name) {
    player.Wait();
    return player.Find<RectTransform>(name)->AnchoredPosition();
  };
  // Left padding 12.5 plus one cell of 100. Two cells fit in a row, so Item4 starts the third row
  // at -200.
  EXPECT_EQ(place("Item1"), Vector2(112.5f, 0));
  EXPECT_EQ(place("Item4"), Vector2(12.5f, -200));
  EXPECT_EQ(grid->PreferredSize(), Vector2(319.75f, 300));

  grid->SetPadLeft(12.5f);
  // The value is the one already set, so no new layout is due.
  EXPECT_FALSE(grid->IsDirty());
  grid->SetStartCorner(Grid::Corner::LowerRight);
  grid->SetChildAlignment(engine::Alignment::Center);
  // Counting from the lower right puts Item0 in the second column of the third row. Centring
  // shifts the block by 52.625 and -50, which gives 52.625 + 100 and -50 - 200.
  EXPECT_EQ(place("Item0"), Vector2(152.625f, -250));

  grid->SetStartCorner(Grid::Corner::UpperLeft);
  grid->SetChildAlignment(engine::Alignment::TopLeft);
  grid->SetStartAxis(Grid::Axis::Vertical);
  grid->SetConstraint(Grid::Constraint::FixedRowCount);
  // Filled downwards in two rows, Item3 is the second cell of the second column.
  EXPECT_EQ(place("Item3"), Vector2(112.5f, -100));
  grid->SetConstraintCount(0);
  // A count of 0 is treated as 1, so all items share one row and Item3 has three cells before it.
  EXPECT_EQ(place("Item3"), Vector2(312.5f, 0));

  // Cells that take no width all fit into one row.
  grid->SetConstraint(Grid::Constraint::Flexible);
  // A spacing of -100 cancels the cell width of 100, so the step from cell to cell is 0 and cannot
  // simply be divided by.
  grid->SetSpacing({-100, 0});
  player.Wait();
  EXPECT_EQ(grid->PreferredSize().y, 100);
}

TEST(RadioToggleGroup, KeepsExactlyOneOn) {
  Player player{Fixture("stage")};
  Show(player, "Radio");
  const auto states = [&] {
    std::string on;
    for (const auto& toggle : engine::FindComponents<engine::Toggle>())
      on += toggle->IsOn() ? '1' : '0';
    return on;
  };
  EXPECT_EQ(states(), "100");
  player.Tap("Choice2");
  EXPECT_EQ(states(), "001");
  // Tapping the choice that is already on must not switch it off, or none would be left.
  player.Tap("Choice2");
  EXPECT_EQ(states(), "001");
}

TEST(FadeInOutScroll, TurnsOnePageAtATimeAndWrapsAround) {
  Player player{Fixture("stage")};
  Show(player, "Carousel");
  const auto caption = player.Find<engine::Text>("Caption");
  player.Drag({400, 300}, {800, 300}, 5);
  // Comes while the page is still turning and must be ignored. The caption shows one step back
  // from the first page, wrapped to the last.
  player.Tap({400, 300});
  player.Wait(30);
  EXPECT_EQ(caption->GetText(), "three ");
  player.Drag({400, 300}, {800, 300}, 5);
  player.Wait(30);
  EXPECT_EQ(caption->GetText(), "two more ");
  EXPECT_EQ(caption->GetColor().a, 1);
  player.Tap({400, 300});
  // Read with no frames waited after the tap, so the marker has to be on its dot at once.
  EXPECT_EQ(player.Find("Marker")->Parent()->Name(), "Dot2");
}

}  // namespace
}  // namespace zorpa

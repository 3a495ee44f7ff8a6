/*
 * Drives page, list and table views with made-up touches and checks where they come to rest. The
 * fixture is itself the table's source, with 40 cells of 400 by 100, and it counts clicks on the
 * widgets it makes. drag() plays a whole gesture, and seconds() then lets the view settle before
 * its offset is read.
 */
#include <algorithm>
#include <numeric>

#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/TableView.h"
#include "tests/support/StageTest.h"

namespace mv {
namespace {

using enum TouchPhase;

class ScrollViewTest : public StageTest, public TableSource {
 protected:
  int numberOfCellsInTableView() const override { return 40; }
  Size tableCellSizeForIndex(int) const override { return {400, 100}; }
  // Tags the child with the row's index, so a test can tell whether a reused cell was emptied and
  // filled for its new row.
  void tableCellAtIndex(TableCell& cell, int index) override { cell.addChild(make<Node>(), 0, index); }

  // Moves in ten equal parts. With no rest steps the finger lifts in full motion, which is a
  // flick. With some, it has come to a stop before it lifts.
  static void drag(Vec2 from, Vec2 distance, int restSteps = 0) {
    touch(Began, from);
    for (int tenth = 1; tenth <= 10; ++tenth) touch(Moved, from + distance * tenth / 10);
    steps(restSteps);
    touch(Ended, from + distance);
  }

  Widget* clickable(Size size) {
    auto* widget = make<Widget>(size);
    widget->onClick([this] { ++clicks; });
    return widget;
  }

  int clicks = 0;
};

TEST_F(ScrollViewTest, ADragFromAChildTurnsThePageAndIsNoClick) {
  auto* pages = scene().addChild(make<PageView>(windowSize()));
  for (int page = 0; page < 2; ++page) pages->addPage()->addChildAt(clickable({300, 300}), {320, 500});
  pages->setTurningDistance(96);
  int turns = 0;
  pages->onTurned([&] { ++turns; });

  // With a turning distance of 96, -90 falls short and -100 turns. 200 on the first page and -300
  // on the last have no page to go to. onTurned is still called once for each pull.
  const std::pair<float, int> pullsAndPages[] = {{-90, 0}, {200, 0}, {-100, 1}, {-300, 1}, {100, 0}};
  for (const auto& [pull, page] : pullsAndPages) {
    turns = 0;
    drag({320, 500}, {pull, 0});
    seconds(0.5f);
    EXPECT_EQ(pages->currentPage(), page) << pull;
    EXPECT_EQ(pages->offset(), Vec2(-640 * page, 0));
    EXPECT_EQ(turns, 1);
  }
  EXPECT_EQ(clicks, 0);
  // Five units are too few for a drag, so the same child gets its click.
  drag({320, 500}, {5, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, APageSettlesEvenIfTheChildUnderTheFingerIsRemoved) {
  auto* pages = scene().addChild(make<PageView>(windowSize()));
  Widget* child = pages->addPage()->addChildAt(clickable({300, 300}), {320, 500});
  touch(Began, {320, 500});
  touch(Moved, {220, 500});
  // The finger went down on this child, so the rest of the gesture must reach the view without it.
  child->removeFromParent();
  touch(Ended, {220, 500});
  seconds(0.5f);
  EXPECT_EQ(pages->offset(), Vec2());
}

TEST_F(ScrollViewTest, AListHangsFromItsTopClosesGapsAndTakesNoPressOutsideItself) {
  auto* list = scene().addChildAt(make<ListView>(Size(400, 300)), {0, 400});
  for (int item = 0; item < 3; ++item) list->addItem(clickable({400, 200}));
  // A copy, which still holds the pointers when items are removed from the list below.
  const std::vector<Node*> items = list->items();
  EXPECT_EQ(items[1]->worldBox(), Rect(0, 300, 400, 200));
  // The list covers y 400 to 700 and the second item 300 to 500. The tap hits the item where it
  // hangs out below the list.
  tap({200, 350});
  EXPECT_EQ(clicks, 0);

  drag({200, 420}, {0, 270});
  seconds(2);
  // Three items make 600 in a view of 300, so the furthest scroll is 300 and puts the last item on
  // the lower edge.
  EXPECT_EQ(items[2]->worldBox().bottom(), 400);
  list->removeItem(items[0]);
  list->removeItem(items[1]);
  seconds(1);
  EXPECT_EQ(items[2]->worldBox().top(), 700);
}

TEST_F(ScrollViewTest, ATableGlidesOnlyAfterAFlickAndReusesItsCells) {
  auto* table = scene().addChild(make<TableView>(*this, Size(400, 500)));
  table->reloadData();
  drag({200, 100}, {0, 300}, 10);
  seconds(2);
  // Resting before release leaves just the 300 units of the drag, which is three rows.
  EXPECT_EQ(table->cellAt({200, 450})->index(), 3);

  drag({200, 100}, {0, 300});
  seconds(3);
  const TableCell* top = table->cellAt({200, 450});
  // The finger alone would bring row 6 to the top, so a row beyond 9 shows that the table glided
  // on.
  EXPECT_GT(top->index(), 9);
  EXPECT_EQ(top->childCount(), 1);
  EXPECT_TRUE(top->child(top->index()));
  // A view of 500 can show parts of six rows of 100, and cells that leave it are used again.
  EXPECT_LE(table->cells().size(), 6);
}

TEST_F(ScrollViewTest, ATableHoldsExactlyTheCellsInView) {
  auto* table = scene().addChild(make<TableView>(*this, Size(400, 500)));
  table->reloadData();
  const struct {
    float scrolled;  // from the top
    int first;
    int last;
  } cases[] = {{0, 0, 4}, {50, 0, 5}, {100, 1, 5}, {1999.5f, 19, 24}, {3500, 35, 39}};
  for (const auto& [scrolled, first, last] : cases) {
    // Offset -3500 shows the top of the 4000 units. At 1999.5 the view ends at 2499.5, so row 19
    // shows by half a unit and six rows are needed. At 100 row 0 is just out.
    table->scrollTo({0, 500 - 4000 + scrolled});
    std::vector<int> loaded;
    for (const TableCell* cell : table->cells()) {
      // A negative index marks a spare cell that holds no row.
      if (cell->index() >= 0) loaded.push_back(cell->index());
    }
    std::ranges::sort(loaded);
    std::vector<int> inView(last - first + 1);
    std::iota(inView.begin(), inView.end(), first);
    EXPECT_EQ(loaded, inView) << scrolled;
  }
}

TEST_F(ScrollViewTest, ATableSpringsBackUnlessItIsSentElsewhere) {
  auto* table = scene().addChild(make<TableView>(*this, Size(400, 500), Axis::Horizontal));
  table->reloadData();
  drag({50, 50}, {300, 0});
  EXPECT_GT(table->offset().x, 50);
  seconds(1);
  EXPECT_EQ(table->offset().x, 0);

  drag({50, 50}, {300, 0});
  // Sent off while the table is still pulled past its start, so the spring back must not overrule
  // the new goal.
  table->scrollTo({-800, 0}, 0.3f);
  seconds(1);
  EXPECT_EQ(table->offset().x, -800);
}

}  // namespace
}  // namespace mv

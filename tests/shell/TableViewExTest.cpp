/*
 * Sends touches to a table of three rows and checks what its delegate is told. The fixture is both
 * the table's data source and its delegate, and the callbacks append to one shared list, so a test
 * compares the order of the reports as well as their wording.
 */
#include "shell/common/TableViewEx.h"

#include "engine/base/Format.h"
#include "tests/support/StageTest.h"

namespace mv {
namespace {

using enum TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

class TableViewExTest : public StageTest, public TableSource, public TableViewDelegateEx {
 protected:
  // Rows are stacked from the top of the 500 px table, so row 1 covers y 300 to 400 and this point
  // is 20 above its lower edge. A tap at y 100 falls below the last row.
  static constexpr Vec2 kOnSecondRow{30, 320};

  TableViewExTest() {
    table->exDelegate = this;
    table->reloadData();
  }

  int numberOfCellsInTableView() const override { return 3; }
  Size tableCellSizeForIndex(int) const override { return {400, 100}; }
  void tableCellAtIndex(TableCell&, int) override {}
  void tableCellHighlightEx(TableViewEx&, TableCell&) override { reports.push_back("on"); }
  void tableCellUnhighlightEx(TableViewEx&, TableCell&) override { reports.push_back("off"); }
  void tableCellTouchedEx(TableViewEx&, TableCell& cell, Vec2 point) override {
    reports.push_back(format("row %d at %.0f, %.0f", cell.index(), point.x, point.y));
  }

  TableViewEx* table = scene().addChild(make<TableViewEx>(*this, Size(400, 500)));
  std::vector<std::string> reports;
};

TEST_F(TableViewExTest, ATapOnARowIsReportedWithThePointInIt) {
  tap({30, 100});
  EXPECT_THAT(reports, IsEmpty());
  tap(kOnSecondRow);
  EXPECT_THAT(reports, ElementsAre("on", "off", "row 1 at 30, 20"));
}

TEST_F(TableViewExTest, ADragOrASecondFingerEndsThePress) {
  const std::function<void()> interruptions[] = {
      [] { touch(Began, kOnSecondRow, 1), touch(Ended, kOnSecondRow, 1); },
      [] { touch(Moved, kOnSecondRow + Vec2(0, 40)); },
  };
  // The move ends at y 360, still on row 1, so the drag itself ends the press. Emptying the
  // reports after each round keeps the rounds apart.
  for (const auto& interrupt : interruptions) {
    touch(Began, kOnSecondRow);
    interrupt();
    touch(Ended, kOnSecondRow);
    EXPECT_THAT(std::exchange(reports, {}), ElementsAre("on", "off"));
  }
}

}  // namespace
}  // namespace mv

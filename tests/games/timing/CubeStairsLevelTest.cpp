/*
 * Checks the level data of the stairs without playing. descend() walks all routes through a group
 * at once by carrying the set of columns that can be reached from row to row, and the tests use it
 * to show that no choice of groups leads to a dead end. The other tests check the order in which
 * getBoxTeam() serves the groups and what is left of a damaged or absent file.
 */
#include <set>

#include "engine/base/Files.h"
#include "games/timing/cube_stairs/Staircase.h"
#include "tests/support/AppTest.h"

namespace mv::cube_stairs {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Columns = std::set<int>;

class CubeStairsLevelTest : public AppTest {
 protected:
  CubeStairsLevelTest() { launch(); }

  // Follows every route down a group from the given columns of a shifted row, and answers where they come
  // out. One tap per hop can take either way, so the column is all the state there is. A dead end fails the
  // test.
  static Columns descend(Columns columns, std::span<const rowData> rows) {
    // Shifted and straight rows alternate. The walk comes from a shifted row, so the first row of
    // a group has to be straight.
    bool fromShifted = true;
    for (const rowData& row : rows) {
      SCOPED_TRACE(testing::Message() << "row " << &row - rows.data() + 1);
      EXPECT_NE(row.isShifted(), fromShifted);
      Columns reached;
      for (const int column : columns) {
        Columns ways{columnAfterHop(column, -1, fromShifted), columnAfterHop(column, 1, fromShifted)};
        // The range is checked before the lookup, since a hop from an edge column can lead
        // outside. Columns count from 1, stages from 0.
        std::erase_if(ways,
                      [&](int way) { return way < 1 || way > kColumns || row.stages[way - 1] == kHole; });
        EXPECT_FALSE(ways.empty()) << "no way on from column " << column;
        reached.merge(ways);
      }
      // If no way is left the set is empty, and so is the answer, as later rows have nothing to
      // start from.
      columns = reached;
      fromShifted = row.isShifted();
    }
    return columns;
  }
};

TEST_F(CubeStairsLevelTest, EveryRouteLeadsOnThroughEveryPairOfGroups) {
  const QubesData level;
  const Columns openingRow{1, 2, 3, 4};
  for (int first = 1; first <= QubesData::kGroups; ++first) {
    SCOPED_TRACE(testing::Message() << "group " << first);
    ASSERT_EQ(level.group(first).size(), QubesData::kRowsPerGroup);
    const Columns exits = descend(openingRow, level.group(first));
    // So what holds for a pair holds for a chain of any length.
    EXPECT_THAT(exits, testing::IsSubsetOf(openingRow));
    for (int second = 1; second <= QubesData::kGroups; ++second) {
      // Starts over as if from a shifted row, so it takes the last row of the first group to be
      // one.
      EXPECT_FALSE(descend(exits, level.group(second)).empty()) << "then group " << second;
    }
  }
}

TEST_F(CubeStairsLevelTest, ARunStartsEasyAndThenMixesAllGroups) {
  QubesData level;
  const auto servePass = [&](TeamMode mode) {
    std::vector<int> numbers;
    for (int i = 0; i < QubesData::kGroups; ++i) {
      // Only the first call gets the mode; the rest continue the pass. The number of a group comes
      // from where its rows lie in the level: two groups' worth of rows after the first is 2 + 1 =
      // 3.
      const rowData* served = level.getBoxTeam(i == 0 ? mode : TeamMode::Continue).data();
      numbers.push_back((served - level.group(1).data()) / QubesData::kRowsPerGroup + 1);
    }
    return numbers;
  };
  std::set<std::vector<int>> firstPasses;
  std::set<int> secondPassOpeners;
  for (int run = 0; run < 300; ++run) {
    const std::vector<int> first = servePass(TeamMode::Restart);
    const auto either = [](int a, int b) { return testing::AnyOf(a, b); };
    const auto hard = testing::Ge(7);
    ASSERT_THAT(first,
                ElementsAre(either(1, 2), either(1, 2), 3, either(4, 5), either(4, 5), 6, hard, hard, hard));
    firstPasses.insert(first);

    const std::vector<int> second = servePass(TeamMode::Continue);
    ASSERT_THAT(second, UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
    secondPassOpeners.insert(second.front());
    // Leaves a third pass unfinished, so that the next Restart has to drop it and begin with the
    // easy groups.
    level.getBoxTeam(TeamMode::Continue);  // a run ends in mid-pass
  }
  // Two orders of 1 and 2, two of 4 and 5 and six of 7, 8 and 9 make 24. This also rules out
  // repeats, which the matchers above would let pass. If all are equally likely, 300 runs miss a
  // given one about 3 times in a million.
  EXPECT_EQ(firstPasses.size(), 2 * 2 * 6);
  EXPECT_EQ(secondPassOpeners.size(), QubesData::kGroups);
}

TEST_F(CubeStairsLevelTest, ADamagedFileServesWhatItHolds) {
  files().write("short.json",
                R"([7, {"row": 4}, {"id": null, "row": 4, "stage_1": 2, "stage_2": "1", "stage_5": 3}])");
  const QubesData level(files().writablePath("short.json"));
  // Only the last entry counts: the 7 is no record, and the second has no id. A null id is still
  // good for group 1.
  ASSERT_EQ(level.group(1).size(), 1);
  EXPECT_TRUE(level.group(1)[0].isShifted());
  // Stages that are absent or, like the "1", are not numbers become 0.
  EXPECT_THAT(level.group(1)[0].stages, ElementsAre(2, 0, 0, 0, 3));
  EXPECT_THAT(level.group(9), IsEmpty());

  EXPECT_THAT(QubesData("absent.json").getBoxTeam(TeamMode::Restart), IsEmpty());
  // One problem for both files together: the absent one is reported, the odd entries of the other
  // are not.
  EXPECT_EQ(takeProblems().size(), 1);
}

}  // namespace
}  // namespace mv::cube_stairs

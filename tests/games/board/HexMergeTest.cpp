/*
 * Covers the rules of the hexagonal board first and then the game played on it. The path tests
 * call the search on hand-made grids. The game tests either let playAMove() try out the possible
 * moves on a copy of the board, or use startWith() to lay out chosen numbers and move() to tap a
 * cell and its goal. settle() separates the turns, since taps are ignored while the game is busy.
 */
#include "engine/base/Log.h"
#include "games/board/hex_merge/APath.h"
#include "games/board/hex_merge/BlockedSign.h"
#include "games/board/hex_merge/ConnectLayer.h"
#include "tests/support/GameTest.h"

namespace mv::hex_merge {
namespace {

HexGrid<int> boardWith(const Places& numbers) {
  HexGrid<int> values;
  for (const Place place : allPlaces()) values[place] = kEmpty;
  // The search only asks whether a place is taken, so one value does for all the numbers.
  for (const Place place : numbers) values[place] = 1;
  return values;
}

TEST(HexPathTest, NeighboursSlantByColumnAndStayOnTheBoard) {
  // Even columns touch the same row and the one after it in the columns beside them, odd columns
  // the same row and the one before. So {3, 2} borders {4, 1} where {3, 1} borders {2, 0}. The
  // corner {7, 4} keeps only two neighbours.
  EXPECT_EQ(neighboursOf({3, 2}), (Places{{2, 2}, {3, 3}, {3, 1}, {4, 2}, {4, 1}, {4, 3}}));
  EXPECT_EQ(neighboursOf({3, 1}), (Places{{2, 1}, {3, 2}, {3, 0}, {4, 1}, {2, 0}, {2, 2}}));
  EXPECT_EQ(neighboursOf({7, 4}), (Places{{6, 4}, {7, 3}}));
}

TEST(HexPathTest, APathGoesRoundNumbersAndPrefersTheNewestOfEqualSteps) {
  // The start is occupied by the number that moves, and that must not block it.
  EXPECT_EQ(APath::findPath(boardWith({{0, 0}}), {0, 0}, {1, 1}), (Places{{0, 0}, {1, 1}}));
  // With {1, 2} taken, the ways round through column 1 and column 3 are equally long; the one
  // through column 3 is chosen.
  EXPECT_EQ(APath::findPath(boardWith({{1, 2}}), {0, 2}, {2, 2}), (Places{{0, 2}, {1, 3}, {2, 3}, {2, 2}}));
  // Both neighbours of {7, 4} are taken, so there is no way in and the path is empty.
  EXPECT_EQ(APath::findPath(boardWith({{6, 4}, {7, 3}}), {0, 0}, {7, 4}), Places());
}

class HexMergeTest : public GameTest {
 protected:
  void start() {
    game_ = begin<ConnectLayer>("CellConnect");
    settle();
  }

  void settle() {
    ASSERT_TRUE(waitUntil([&] { return !game_->busy(); }));
    seconds(0.15f);
  }

  void startWith(const Places& places, int value) {
    start();
    // Clears the numbers the game dealt, so that only the given ones can merge or block.
    for (const Place place : allPlaces()) put({place}, kEmpty);
    put(places, value);
    // The start may already have scored, so tests compare against this value.
    scoreAtStart_ = score();
  }

  void put(const Places& places, int value) {
    for (const Place place : places) cell(place)->refreshCellValue(value, false);
  }

  CellGird* cell(Place place) { return game_->findCell(place); }

  // As the cells' numbers read.
  HexGrid<int> values() {
    HexGrid<int> values;
    for (const Place place : allPlaces()) {
      // Read from the label rather than from the cell's value, so the player acts on what the
      // screen shows.
      const std::string& text = findAll<Label>(cell(place)).at(0)->text();
      values[place] = text.empty() ? kEmpty : std::stoi(text);
    }
    return values;
  }

  int numberCount() {
    return std::ranges::count_if(values(), [](int value) { return value != kEmpty; });
  }

  void move(Place from, Place to) {
    tap(cell(from));
    tap(cell(to));
  }

  // Merges count most, then equal numbers side by side.
  static int promiseOf(const HexGrid<int>& board) {
    // A group is worth 100. A pair of equal neighbours adds 2, as it is counted once from each
    // end.
    int promise = 100 * findMergeGroups(board).size();
    for (const Place place : allPlaces()) {
      for (const Place next : neighboursOf(place))
        promise += board[place] != kEmpty && board[next] == board[place];
    }
    return promise;
  }

  // Makes the most promising move, or with a `care` of -1 the least.
  void playAMove(int care) {
    const HexGrid<int> board = values();
    std::optional<std::tuple<int, Place, Place>> best;
    setLogSink([](std::string_view) {});  // the searches' diagnostics, hundreds of them
    for (const Place from : allPlaces()) {
      for (const Place to : allPlaces()) {
        if (board[from] == kEmpty || board[to] != kEmpty) continue;
        // When playing badly, only moves to a neighbouring cell are tried.
        if (care < 0 && std::ranges::count(neighboursOf(from), to) == 0) continue;
        if (APath::findPath(board, from, to).empty()) continue;
        HexGrid<int> after = board;
        // The goal is empty, so swapping gives the board as it would be after the move.
        std::swap(after[from], after[to]);
        const int worth = care * promiseOf(after);
        // A tie keeps the move found first, so the same board always gets the same move.
        if (!best || worth > std::get<0>(*best)) best = {worth, from, to};
      }
    }
    // Logging is restored before the assertion, which may leave the function.
    setLogSink({});
    ASSERT_TRUE(best);
    move(std::get<1>(*best), std::get<2>(*best));
    settle();
  }

  // Stops on a failure too: a move that cannot be made would leave the count as it is and the loop
  // without an end.
  void fillTheBoard() {
    while (numberCount() < kRows * kColumns && !HasFailure()) playAMove(-1);
  }

  ConnectLayer* game_ = nullptr;
  int scoreAtStart_ = 0;
};

TEST_F(HexMergeTest, ARunGoesOnAfterAContinueAndEndsWithItsScoreSaved) {
  start();
  review("hex-start");
  // Stopping at 35 numbers keeps the 40 cells from filling up before the test means them to.
  for (int turn = 0; turn < 12 && numberCount() < 35; ++turn) playAMove(1);
  review("hex-middle");
  EXPECT_GE(score(), 16);

  fillTheBoard();
  acceptContinue();
  EXPECT_LE(numberCount(), 35);
  fillTheBoard();
  seconds(1.5f);
  review("hex-full");
  expectResult();
  seconds(3);
  review("hex-end");
}

TEST_F(HexMergeTest, AMergeLosesItsSurplusChainsAndBringsNoDrop) {
  startWith({{0, 2}, {1, 2}, {2, 2}, {4, 2}, {5, 2}, {7, 0}}, 2);
  put({{3, 3}, {3, 4}, {4, 4}}, 8);
  // The sixth 2 closes the gap in column 2. Four of them make an 8 and the two left over burst,
  // hence two pictures. The 8 then joins the three others to make 32, so the score rises by 8 + 32
  // = 40 and one number is left.
  move({7, 0}, {3, 2});
  seconds(0.25f);
  review("hex-travel");
  ASSERT_TRUE(waitUntil([&] { return cell({3, 2})->getCellValue() == 8; }));
  EXPECT_EQ(findPictures("cellconnect_zha").size(), 2u);
  settle();
  EXPECT_EQ(score() - scoreAtStart_, 8 + 32);
  EXPECT_EQ(numberCount(), 1);
}

TEST_F(HexMergeTest, AMoveThatMergesNothingDropsTheNextRowAndTapsWaitForIt) {
  startWith({{0, 0}}, 64);
  move({0, 0}, {1, 0});
  // Waits only until the drop has begun, so that the tap falls in the middle of it. The drop
  // brings five numbers, six in all with the 64.
  ASSERT_TRUE(waitUntil([&] { return numberCount() > 1; }));
  forgetLogs();
  tap(cell({1, 0}));
  EXPECT_FALSE(heard("Connect_choose"));
  ASSERT_TRUE(waitUntil([&] { return numberCount() == 6; }, 0.5f));

  // They also wait for a merge that the drop sets off.
  put({{4, 4}, {5, 4}, {6, 4}, {7, 4}}, 32);
  ASSERT_TRUE(waitUntil([&] { return heard("compose"); }, 0.5f));
  tap(cell({1, 0}));
  EXPECT_FALSE(heard("Connect_choose"));
}

TEST_F(HexMergeTest, TheLastNumbersTurningIntoMelonsLeaveNoSelectionAndNoEmptyBoard) {
  startWith({{0, 0}, {1, 0}, {2, 0}, {4, 0}}, 64);
  move({4, 0}, {3, 0});
  ASSERT_TRUE(waitUntil([&] { return !game_->busy(); }));
  forgetLogs();
  // Selects a number that is about to leave the board. The taps on empty cells further down then
  // check that the selection has gone with it.
  tap(cell({3, 0}));
  ASSERT_TRUE(heard("Connect_choose"));
  seconds(2);
  EXPECT_EQ(watermelonsWon(), 2);
  EXPECT_GT(numberCount(), 0);

  forgetLogs();
  for (const Place place : allPlaces()) {
    if (cell(place)->isEmpty()) tap(cell(place));
  }
  EXPECT_FALSE(heard("Connect_goal"));
}

TEST_F(HexMergeTest, ABlockedMoveIsExplainedAndLeavesEveryColourAsItWas) {
  startWith({{6, 4}, {7, 3}, {2, 1}}, 8);
  // The goal is the corner whose two neighbours are both taken.
  move({2, 1}, {7, 4});
  seconds(0.7f);
  review("hex-blocked");
  ASSERT_TRUE(find<BlockedSign>());
  settle();
  EXPECT_FALSE(findPicture("red.png"));
  // Still three: a move that was refused brings no new row.
  EXPECT_EQ(numberCount(), 3);
  for (const Place place : allPlaces()) {
    EXPECT_EQ(cell(place)->childAt(0)->color(), colorOfValue(cell(place)->getCellValue()));
    EXPECT_EQ(find<Label>(cell(place))->color(), kWhite);
  }
}

}  // namespace
}  // namespace mv::hex_merge

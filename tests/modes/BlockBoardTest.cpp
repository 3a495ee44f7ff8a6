/*
 * Plays the block puzzle by carrying pieces from their slots onto the board, mostly from positions
 * written to the store before the game begins. The fixture measures where a lifted piece really is
 * and moves the finger by the difference, so tests can speak in cells. For long runs a simple
 * player tries every piece on every cell and drops the best. Points expected in the tests are one
 * for each cell placed, plus the pay for full lines.
 */
#include "engine/store/Store.h"
#include "modes/block_board/Mode86.h"
#include "tests/support/GameTest.h"

namespace mv::block_board {
namespace {

constexpr int kUprightPair = 2;
constexpr int kLongCorner = 17;  // reaches two cells left of its anchor
constexpr int kBigSquare = 19;

class BlockBoardTest : public GameTest {
 protected:
  // The rows are the lowest of the board, from the top down, with '#' for a full cell.
  void beginWith(const std::vector<int>& shapes, const std::vector<std::string>& rows = {}) {
    scene();
    for (int slot = 0; slot < std::ssize(shapes); ++slot) saveDownLayerData(slot, {shapes[slot]});
    for (int y = 0; y < std::ssize(rows); ++y) {
      for (int x = 0; x < kBoardSide; ++x) {
        // The rows are read from the back, so the last string is y = 0: with the single row
        // "....#....." the key "4piece0_Isfull" becomes true. Each string must be kBoardSide
        // characters long.
        store().setBoolean(std::to_string(x) + "piece" + std::to_string(y) + "_Isfull",
                           rows.rbegin()[y][x] == '#');
      }
    }
    begin("Mode1010_86");
  }

  Board& board() { return *find<Board>(); }
  std::vector<Piece*> pieces() { return findAll<Piece>(); }
  // The grid's call answers true for a free cell, so its result is passed on as it is.
  bool isEmpty(Cell cell) { return board().grid().IsExistInLeftPieceMap(cell); }

  // Carries the piece until its anchor block is over the cell, or so far off it.
  void carry(Piece* piece, Cell target, Vec2 miss = {}) {
    const Vec2 grip = piece->position();
    fingerDown(grip);
    // The piece is lifted and changes size during these steps, so its anchor block can be measured
    // only after them.
    steps(6);
    // The finger moves by the distance from the anchor block to the target, wherever on the piece
    // it took hold. The place is remembered because letGo has to lift the finger there.
    fingerAt_ =
        grip + board().worldPositionOf(target) + miss - piece->record().cells.front()->worldPosition();
    fingerMove(fingerAt_);
  }
  void letGo() {
    fingerUp(fingerAt_);
    // Enough steps for the piece to land or to be back in its slot at tray size.
    steps(13);
  }
  void put(Piece* piece, Cell target, Vec2 miss = {}) {
    carry(piece, target, miss);
    letGo();
  }

  // A tidy player goes for lines and packs a corner; a careless one spreads out and avoids lines.
  void playAPiece(bool tidy) {
    std::optional<std::tuple<int, Piece*, Cell>> best;
    const Grid& grid = board().grid();
    for (Piece* piece : pieces()) {
      for (int i = 0; i < kBoardSide * kBoardSide; ++i) {
        const Cell cell{i % kBoardSide, i / kBoardSide};
        if (!grid.fits(piece->record().offsets, cell)) continue;
        // Tried on a copy, so that weighing a move leaves the real board alone.
        Grid after = grid;
        for (const Cell offset : piece->record().offsets) after.setFull(cell + offset, true);
        const int lines = std::ssize(after.fullLines(piece->record().offsets, cell));
        // A tidy player's move of four cells at i = 10 that fills one line is worth 1000 + 80 - 10
        // = 1070. For a careless one, i = 3 gives 111 % 100 = 11, a scattered but repeatable
        // order, and each line costs 1000, more than any scatter can win back.
        const int worth =
            tidy ? 1000 * lines + 20 * std::ssize(piece->record().offsets) - i : i * 37 % 100 - 1000 * lines;
        if (!best || worth > std::get<0>(*best)) best = {worth, piece, cell};
      }
    }
    // When nothing fits, only time passes. The drop is made slightly off the cell, so that play
    // also relies on pieces snapping into place.
    if (best) put(std::get<1>(*best), std::get<2>(*best), {15, -15});
    seconds(0.7f);
  }
  void playUntilStuck() {
    ASSERT_TRUE(playUntil([&] { return runHasEnded(); }, [&] { playAPiece(false); }, 300));
  }

 private:
  Vec2 fingerAt_;
};

// Leaves no room for anything but single cells, and no line full.
std::vector<std::string> chequered() {
  std::vector<std::string> rows;
  for (int y = 0; y < kBoardSide; ++y) rows.push_back(y % 2 ? "#.#.#.#.#." : ".#.#.#.#.#");
  return rows;
}

TEST_F(BlockBoardTest, ARunGoesOnAfterAContinueAndEndsWithItsScoreSaved) {
  begin("Mode1010_86");
  review("blocks-start");
  for (int turn = 0; turn < 15; ++turn) playAPiece(true);
  review("blocks-middle");
  EXPECT_TRUE(heard("1010_list"));
  EXPECT_GT(score(), 40);

  playUntilStuck();
  review("blocks-stuck");
  acceptContinue();
  seconds(0.2f);
  ASSERT_EQ(pieces().size(), 3u);
  // The continue deals a new set whose first piece is a single cell, the shape that fits wherever
  // a cell is free.
  EXPECT_EQ(pieces().front()->record().offsets.size(), 1u);
  const int before = score();
  playUntilStuck();
  EXPECT_GT(score(), before);
  expectResult();
  seconds(3);
  review("blocks-end");

  // The last piece left over from the stuck game must be among those dealt when the mode is opened
  // again.
  const Offsets last = pieces().back()->record().offsets;
  begin("Mode1010_86");
  EXPECT_THAT(
      pieces(),
      testing::Contains(testing::Truly([&](const Piece* piece) { return piece->record().offsets == last; })));
}

TEST_F(BlockBoardTest, CrossingLinesAllPayAndComeFreeOutwardsAndAMelonPaysOnce) {
  // Column 0 is full but for its two lowest cells, and the two lowest rows lack only those same
  // cells, so the one upright pair completes three lines.
  std::vector<std::string> rows(8, "#.........");
  rows.insert(rows.end(), 2, ".#########");
  beginWith({kUprightPair}, rows);
  // The anchor block ends up at {0, 0}, where a row and the column cross. Both lines clear it, yet
  // it may pay only one watermelon.
  pieces().front()->record().cells.front()->setTag(kMelonTag);
  seconds(0.5f);
  const std::size_t animations = findAll<Skeleton>().size();
  put(pieces().front(), {0, 0});
  seconds(0.35f);
  review("blocks-clearing");
  // Two cells placed, and three lines at once at 35 each: 2 + 105 = 107.
  EXPECT_EQ(score(), 2 + 3 * 35);
  EXPECT_TRUE(isEmpty({0, 0}));
  // The sweep starts at the placed piece, so the far end of the row is still full at this moment.
  EXPECT_FALSE(isEmpty({9, 0}));
  seconds(1.5f);
  EXPECT_TRUE(isEmpty({9, 0}) && isEmpty({9, 1}) && isEmpty({0, 9}));
  EXPECT_EQ(findAll<Skeleton>().size(), animations) << "the landing and the three sweeps have gone";
  EXPECT_EQ(watermelonsWon(), 1);
  EXPECT_EQ(pointsPerLine(1), 10);
  EXPECT_EQ(pointsPerLine(6), 3135);
}

TEST_F(BlockBoardTest, APieceThatDoesNotFitGoesBackToItsSlot) {
  beginWith({kLongCorner}, {"....#....."});
  Piece* piece = pieces().front();
  const Vec2 slot = piece->position();
  EXPECT_NEAR(piece->record().cells[3]->worldPosition().x, slot.x, 0.01);  // the middle of its three columns

  // In turn: the anchor falls on the full cell, the piece sticks out on the left (1 - 2 = -1), it
  // sticks out at the top (8 + 2 = 10), and it is dropped 57 below a place where it would fit. The
  // same place is accepted at 55 further down, so the limit lies between the two.
  const std::pair<Cell, Vec2> drops[] = {{{4, 0}, {}}, {{1, 3}, {}}, {{5, 8}, {}}, {{7, 0}, {0, -57}}};
  for (const auto& [cell, miss] : drops) {
    put(piece, cell, miss);
    ASSERT_EQ(score(), 0);
    EXPECT_EQ(piece->position(), slot);
    EXPECT_EQ(piece->scaleX(), Piece::kTrayScale);
  }
  tap(slot);  // let go while it is still being lifted
  steps(13);
  EXPECT_EQ(piece->position(), slot);
  EXPECT_EQ(piece->scaleX(), Piece::kTrayScale);

  put(piece, {7, 0}, {0, -55});
  EXPECT_EQ(score(), 5);
  EXPECT_FALSE(isEmpty({5, 2}));
}

TEST_F(BlockBoardTest, OnePieceMovesAtATimeAndAPauseDoesNotStrandIt) {
  beginWith({kBigSquare, kBigSquare});
  carry(pieces()[0], {0, 8});
  // A second finger taps the other piece while the first is being carried; the lifting sound heard
  // only once shows that it stayed where it was.
  tap(pieces()[1]->position(), 1);
  EXPECT_EQ(timesHeard("1010_up"), 1);

  find<CoinLayer>()->pauseGame();
  // The finger lifts while the game is paused, and the piece must not stay in hand, or the next
  // one could not be picked up.
  letGo();
  find<CoinLayer>()->resumeGame();
  seconds(0.3f);
  put(pieces()[1], {0, 0});
  // These are the nine cells of the second square alone; the first went back without scoring.
  EXPECT_EQ(score(), 9);
}

TEST_F(BlockBoardTest, AGameDoesNotEndWhileALineIsStillMakingRoom) {
  std::vector<std::string> rows = chequered();
  // The list runs from the top, so rows[8] is y = 1 and rows[9] is y = 0. The bottom row lacks
  // only x = 9, and the row above it is open only at x = 0.
  rows[8] = ".#########";
  rows[9] = "#########.";
  beginWith({kSingleCellShape, kSingleCellShape, kUprightPair}, rows);
  put(pieces()[0], {9, 0});
  // This one's check falls due before the far end of the row, the only room for the pair, is free.
  put(pieces()[0], {1, 2});
  seconds(2);
  // One for the first cell, 10 for the line it fills, and one for the second cell.
  EXPECT_EQ(score(), 1 + 10 + 1);
  EXPECT_FALSE(runHasEnded());
}

TEST_F(BlockBoardTest, AStuckGameEndsOnceAndIsOfferedAContinueAtNoScore) {
  // None of the three shapes has room from the start, so the game is over before a piece is moved.
  beginWith({kBigSquare, kUprightPair, kLongCorner}, chequered());
  declineContinue();
  expectResult();
  EXPECT_EQ(timesHeard("Card_error"), 2);  // the game's own and the banner's
}

TEST_F(BlockBoardTest, DamagedStoredValuesAreReplaced) {
  options.store = {{"mode_86_cur_score", "42"},
                   {"Mode86_Position_0_MonsterExist", "true"},
                   {"Mode86_Position_0_MonsterType", "20"},
                   {"Mode86_Position_0_MonsterColor", "1|2"},
                   {"Mode86_Position_1_MonsterExist", "true"},
                   {"Mode86_Position_1_MonsterType", "0"},
                   {"Mode86_Position_1_MonsterColor", "1|2|3|4"}};
  begin("Mode1010_86");
  EXPECT_EQ(score(), 42);
  for (int slot = 0; slot < kSlotCount; ++slot) {
    // Types run from 1 to 19, so the stored 20 and 0 are both replaced, and the third slot, with
    // nothing stored, gets a valid shape too.
    EXPECT_THAT(getDownLayerDataFromUserDefault(slot).shape, testing::AllOf(testing::Ge(1), testing::Le(19)));
  }
  // A colour with too few parts is replaced as a whole, while one with a part too many just loses
  // the last.
  EXPECT_EQ(store().text("Mode86_Position_0_MonsterColor"), "232|226|221");
  EXPECT_EQ(store().text("Mode86_Position_1_MonsterColor"), "1|2|3");
}

}  // namespace
}  // namespace mv::block_board

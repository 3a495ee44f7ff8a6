/*
 * Checks the ring board's clearing rules on bare boards, then plays the real game by dragging
 * pieces. The screen tests rebuild a board from the sprites, try drops on copies of it, make the
 * chosen drop with a finger and compare the score with the one worked out beforehand. The combo
 * and the watermelon count are tracked alongside from drop to drop, so a run's drops have to go
 * through the same helper.
 */
#include <set>

#include "games/board/rings/RingLayer.h"
#include "tests/support/GameTest.h"

namespace mv::rings {
namespace {

constexpr int kNone = kNoRing;

TEST(RingBoardTest, CrossingLinesLoseOnlyTheirColourAndCountEachRingOnce) {
  RingBoard board;
  for (const int cell : {cellAt(0, 2), cellAt(2, 0), cellAt(0, 1), cellAt(2, 1)}) {
    // Colour 0 goes into the smallest size of four cells, and a middle ring of 1 or 3 beside it,
    // depending on the cell, must outlive the clearing.
    board.place({{0, 1 + cell / kSide, kNone}}, cell);
  }
  EXPECT_EQ(board.checkDisappear().ringCount(), 0);

  board.place({{kNone, 0, 0}}, cellAt(1, 1));
  const Clearing clearing = board.checkDisappear();
  EXPECT_EQ(clearing.lines.size(), 2u);
  // Each of the four outer cells loses one ring of colour 0 and the centre loses two. The centre
  // lies on both lines, so counting it per line would give 8.
  EXPECT_EQ(clearing.ringCount(), 6);
  EXPECT_TRUE(board[cellAt(1, 1)].isClean());
  EXPECT_EQ(board[cellAt(0, 2)], (Block{{kNone, 1, kNone}}));
}

// Of all 84 ways to pick three cells, those in a straight line clear, and no others.
TEST(RingBoardTest, EveryRowColumnAndDiagonalClears) {
  const auto point = [](int cell) { return Vec2(cell / kSide, cell % kSide); };
  for (int a = 0; a < kCells; ++a) {
    for (int b = a + 1; b < kCells; ++b) {
      for (int c = b + 1; c < kCells; ++c) {
        RingBoard board;
        for (const int cell : {a, b, c}) board.place({{kNone, 3, kNone}}, cell);
        // The cross product of the two edges is zero just when the points are in line. Cells 0, 4
        // and 8 give 1 * 2 - 1 * 2 = 0, while 0, 1 and 3 give 0 * 0 - 1 * 1 = -1.
        const bool straight = (point(b) - point(a)).cross(point(c) - point(a)) == 0;
        EXPECT_EQ(board.checkDisappear().ringCount(), straight ? 3 : 0) << a << b << c;
      }
    }
  }
}

TEST(RingBoardTest, APieceNeedsAllItsSizesAndThreeAlikeClearTheirCell) {
  RingBoard board;
  board.place({{2, kNone, 2}}, 4);
  // The middle size is free but the last is taken, and one taken size is enough to refuse the
  // whole piece.
  EXPECT_FALSE(board.checkCanUseBlock({{kNone, 2, 2}}, 4));
  EXPECT_TRUE(board.checkCanUseBlock({{kNone, 2, kNone}}, 4));
  board.place({{kNone, 2, kNone}}, 4);
  EXPECT_EQ(board.checkDisappear().oneColorCells, std::vector{4});
  EXPECT_TRUE(board[4].isClean());
}

class RingsTest : public GameTest {
 protected:
  std::vector<RingPiece*> tray() { return findAll<RingPiece>(); }

  RingBoard boardOnScreen() {
    RingBoard board;
    for (int size = 0; size < kSizes; ++size) {
      for (Node* sprite : findPictures("rings_1_" + std::to_string(size + 1))) {
        // A sprite holds one ring, so it is placed as a block with a single size set, and the
        // rings of a cell come together on the board. Sprites that are not exactly at a cell's
        // centre are left out.
        Block ring;
        ring.colors[size] = std::ranges::find(kPalette, sprite->color()) - kPalette.begin();
        for (int cell = 0; cell < kCells; ++cell) {
          if (sprite->position() == cellCentre(cell)) board.place(ring, cell);
        }
      }
    }
    return board;
  }

  void dropAt(RingPiece* piece, Vec2 point) {
    // The piece rides at an offset from the finger, so the finger has to stop that much away for
    // the piece itself to end at the point.
    drag(piece->position(), point - RingPiece::kAboveFinger, 0.1f);
  }

  // Cleared rings count most, then rings of one colour that share a cell or touch.
  static int promiseOf(RingBoard board) {
    int promise = 20 * board.checkDisappear().ringCount();
    for (int cell = 0; cell < kCells; ++cell) {
      promise += 3 * board[cell].isClean();
      for (const int color : board[cell].colors) {
        if (color == kNone) continue;
        // Each ring counts its twins in the cell, so a pair of one colour adds 2 in all.
        promise += std::ranges::count(board[cell].colors, color) - 1;
        // Looks only at the next cell in each direction, so that a pair of neighbours is not also
        // rated from its other side.
        promise += cell + kSide < kCells && board[cell + kSide].hasColor(color);
        promise += cell % kSide < kSide - 1 && board[cell + 1].hasColor(color);
      }
    }
    return promise;
  }

  // Makes the most promising drop, or with a `care` of -1 the least, and checks what it scores.
  void playAPiece(int care) {
    // Tries each tray piece on each cell it fits and keeps the best with the board it leads to.
    // The clearing is worked out from that board before the drop, so the game's score is checked
    // against a forecast.
    const RingBoard board = boardOnScreen();
    std::optional<std::tuple<int, RingPiece*, int, RingBoard>> best;
    for (RingPiece* piece : tray()) {
      for (int cell = 0; cell < kCells; ++cell) {
        if (!board.checkCanUseBlock(piece->rings(), cell)) continue;
        RingBoard after = board;
        after.place(piece->rings(), cell);
        const int worth = care * promiseOf(after);
        // Only a strictly better drop replaces the best, so the first of equal ones stays.
        if (!best || worth > std::get<0>(*best)) best = {worth, piece, cell, after};
      }
    }
    ASSERT_TRUE(best) << "nothing fits, yet the run goes on";
    auto& [worth, piece, cell, after] = *best;
    const Clearing clearing = after.checkDisappear();
    // Three rings cleared at a combo of 2 pay 6. A drop that clears raises the combo by one, up to
    // 8, and a drop that clears nothing sets it back to 1.
    const int expected = score() + clearing.ringCount() * combo_;
    combo_ = clearing.ringCount() > 0 ? std::min(combo_ + 1, 8) : 1;
    melons_ += clearing.oneColorCells.size();
    // Lets go 40 px off the centre both ways, so the game has to find the nearest cell by itself.
    dropAt(piece, cellCentre(cell) + Vec2(40, -40));
    seconds(0.2f);
    if (!clearing.lines.empty()) review("rings-line");
    seconds(0.3f);
    EXPECT_EQ(score(), expected);
  }

  // Choosing the least promising drops fills the board quickly. A failed check ends the loop too,
  // since the run might otherwise never end.
  void playUntilStuck() {
    while (!runHasEnded() && !HasFailure()) playAPiece(-1);
  }

  int combo_ = 0;
  int melons_ = 0;
};

TEST_F(RingsTest, ARunGoesOnAfterAContinueAndEndsWithItsScoreSaved) {
  begin("Rings");
  seconds(0.3f);
  review("rings-start");
  for (int turn = 0; turn < 40 && !runHasEnded(); ++turn) playAPiece(1);
  review("rings-middle");
  EXPECT_GE(score(), 15);
  playUntilStuck();
  seconds(1);
  EXPECT_EQ(watermelonsWon(), melons_);

  acceptContinue();
  seconds(1.3f);
  ASSERT_EQ(tray().size(), 3u);
  playAPiece(1);
  playUntilStuck();
  expectResult();
  seconds(3);
  review("rings-end");
}

// The tag of a tray ring divided by 10 is its size, and the rest its colour.
TEST_F(RingsTest, TrayPiecesAreTaggedByTheirSlotAndTheirRingsBySizeAndColour) {
  begin("Rings");
  for (int turn = 0; turn < 7 && !runHasEnded(); ++turn) {
    std::set<int> slots;
    for (RingPiece* piece : tray()) {
      slots.insert(piece->tag());
      // A piece's tag is its slot, and the slot stands in line with the board column of the same
      // number.
      EXPECT_EQ(piece->position().x, cellCentre(cellAt(piece->tag(), 0)).x);
      std::vector<int> tags;
      for (Node* ring : piece->children()) {
        const std::string picture = ring->content().picture;  // rings_1_<size>.png
        // The prefix has 8 characters, so the one after it is the size digit. Size 2 in colour 3
        // has to carry the tag 23.
        const int size = picture[picture.find("rings_1_") + 8] - '0';
        const int color = std::ranges::find(kPalette, ring->color()) - kPalette.begin();
        EXPECT_EQ(ring->tag(), 10 * size + color) << picture;
        tags.push_back(ring->tag());
      }
      std::vector<int> expected;
      for (int size = 0; size < kSizes; ++size) {
        // Blocks count sizes from 0 and pictures from 1, hence the + 1. Comparing the lists also
        // fixes the order of the children, by rising size.
        if (piece->rings().has(size)) expected.push_back(10 * (size + 1) + piece->rings().colors[size]);
      }
      EXPECT_EQ(tags, expected);
    }
    EXPECT_EQ(slots.size(), tray().size());
    playAPiece(1);
  }
}

TEST_F(RingsTest, APieceDroppedBeyondTheBoardsMarginGoesHome) {
  begin("Rings");
  RingPiece* piece = tray().front();
  const Vec2 home = piece->position();
  // At 50 px outside the centre of a corner cell the drop is refused, while 49 px off in both
  // directions still lands in it.
  dropAt(piece, cellCentre(0) + Vec2(-50, 0));
  seconds(0.3f);
  ASSERT_TRUE(heard("Rings_error"));
  EXPECT_EQ(piece->position(), home);

  dropAt(piece, cellCentre(0) + Vec2(-49, 49));
  EXPECT_FALSE(boardOnScreen()[0].isClean());
}

TEST_F(RingsTest, NoDropCountsUntilTheContinueHasEmptiedItsRow) {
  begin("Rings");
  playUntilStuck();
  const RingBoard stuck = boardOnScreen();
  acceptContinue();
  seconds(0.15f);
  // Looks among the first three cells for one that was taken when the run got stuck and is already
  // empty, while the continue is still at work. The search stops at the third cell at the latest,
  // so the assertion after it is what proves the cell empty.
  const RingBoard now = boardOnScreen();
  int freed = 0;
  while (freed < kSide - 1 && (!now[freed].isClean() || stuck[freed].isClean())) ++freed;
  ASSERT_TRUE(now[freed].isClean());

  dropAt(tray().front(), cellCentre(freed));
  // The cell is free, yet the drop must not count. The same drop a second later takes a piece from
  // the tray.
  EXPECT_EQ(tray().size(), 3u);
  seconds(1);
  dropAt(tray().front(), cellCentre(freed));
  EXPECT_EQ(tray().size(), 2u);
}

}  // namespace
}  // namespace mv::rings

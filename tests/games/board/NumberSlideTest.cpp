/*
 * Checks the number sliding game, first its rules on a bare grid and then on the screen.
 * beginWith() replaces the usual start with a chosen board. shown() rebuilds a grid from the
 * visible cards, and playAMove() asks that grid which way would move something before it swipes,
 * so the game is judged by what it displays.
 */
#include "games/board/number_slide/Game2048Layer.h"
#include "tests/support/GameTest.h"

namespace mv::number_slide {
namespace {

constexpr Vec2 kLeft{-120, 0};
constexpr Vec2 kRight{120, 0};
constexpr Vec2 kUp{0, 120};
constexpr Vec2 kDown{0, -120};

TEST(NumberSlideRules, CardsPackEveryWayAndMergeOnceAMove) {
  using Lane = std::array<int, kSide>;
  // Lanes are listed from the edge the cards move towards. A card made by a merge does not merge
  // again in the same move: 2 2 2 2 becomes 4 4, not 8, and 4 4 8 becomes 8 8, not 16. The last
  // lane cannot move at all.
  const std::pair<Lane, Lane> cases[] = {{{2, 2, 2, 2}, {4, 4, 0, 0}}, {{4, 4, 8, 0}, {8, 8, 0, 0}},
                                         {{4, 0, 2, 2}, {4, 4, 0, 0}}, {{0, 2, 0, 2}, {4, 0, 0, 0}},
                                         {{0, 2, 4, 2}, {2, 4, 2, 0}}, {{2, 4, 2, 0}, {2, 4, 2, 0}}};
  struct Way {
    Direction direction;
    Cell edge;
    Cell step;
    // Counts inwards from the edge, so one set of lanes serves all directions. For Right, i = 1
    // gives {3 - 1, 0} = {2, 0}.
    Cell cellAt(int i) const { return {edge.column + i * step.column, edge.row + i * step.row}; }
  };
  const Way ways[] = {{Direction::Left, {0, 1}, {1, 0}},
                      {Direction::Right, {3, 0}, {-1, 0}},
                      {Direction::Down, {3, 0}, {0, 1}},
                      {Direction::Up, {2, 3}, {0, -1}}};
  for (const Way& way : ways) {
    for (const auto& [before, after] : cases) {
      Grid grid;
      for (int i = 0; i < kSide; ++i) grid[way.cellAt(i)] = before[i];
      // A move that changes nothing must come back empty; playAMove() relies on this.
      EXPECT_EQ(grid.move(way.direction).empty(), before == after);
      for (int i = 0; i < kSide; ++i)
        EXPECT_EQ(grid[way.cellAt(i)], after[i]) << testing::PrintToString(before);
    }
  }
}

class NumberSlideTest : public GameTest {
 protected:
  void beginWith(const Grid& numbers) {
    begin("2048");
    emptyScene().addChild(make<Game2048Layer>(numbers));
    // The help would otherwise be in front of the board.
    find<CoinLayer>()->closeHelpWin();
    seconds(0.4f);
  }

  // The board as the screen shows it: the numbers on the cards that can be seen.
  Grid shown() {
    Grid grid;
    for (CardSprite* card : findAll<CardSprite>()) {
      const Sprite* face = card->getCardLayer();
      // Cells are 145 px apart and the division is cut to a whole number, so an x from 290 up to
      // 435 is column 2.
      const Cell cell{static_cast<int>(face->x() / 145), static_cast<int>(face->y() / 145)};
      const std::string& text = find<Label>(card)->content().text;
      // Adding instead of assigning makes two visible cards on one cell show up as a wrong number.
      if (face->visibleWithAncestors() && !text.empty()) grid[cell] += std::stoi(text);
    }
    return grid;
  }
  int shownSum() {
    const Grid grid = shown();
    int sum = 0;
    for (const Cell cell : allCells()) sum += grid[cell];
    return sum;
  }

  void flick(Vec2 way) {
    fingerDown(windowCentre());
    fingerUp(windowCentre() + way);
  }
  void swipe(Vec2 way) {
    flick(way);
    // Lets the cards come to rest, since a swipe during a move is ignored. flick() leaves this
    // wait out.
    seconds(0.32f);
  }

  // Keeps to the lower left corner for as long as it can.
  void playAMove() {
    const std::pair<Direction, Vec2> ways[] = {
        {Direction::Down, kDown}, {Direction::Left, kLeft}, {Direction::Right, kRight}, {Direction::Up, kUp}};
    for (const auto& [direction, way] : ways) {
      // Takes the first direction that changes the board, so Up is used only when nothing else
      // moves.
      if (!shown().move(direction).empty()) return swipe(way);
    }
  }
  void playUntilStuck() {
    ASSERT_TRUE(playUntil([&] { return runHasEnded(); }, [&] { playAMove(); }, 600));
    // The run may end only when the board on the screen has no move left.
    EXPECT_TRUE(shown().checkGameOver());
  }
};

TEST_F(NumberSlideTest, ARunGoesOnAfterAContinueAndEndsWithItsScoreSaved) {
  begin("2048");
  review("numbers-start");
  const int firstCard = shownSum();
  for (int turn = 0; turn < 60; ++turn) playAMove();
  review("numbers-middle");
  playUntilStuck();
  EXPECT_GT(score(), 80);
  // A merge keeps the sum, as 2 + 2 = 4, so the sum grows only by the cards that arrive. The score
  // has to match what came after the start.
  EXPECT_EQ(score(), shownSum() - firstCard);

  const int before = score();
  acceptContinue();
  seconds(0.4f);
  EXPECT_EQ(score(), before);
  playUntilStuck();
  EXPECT_GT(score(), before);
  expectResult();
  EXPECT_TRUE(heard("GameFail"));
  seconds(3);
  review("numbers-end");
}

TEST_F(NumberSlideTest, ShortOrHastySwipesAreIgnoredAndATieGoesUpOrDown) {
  Grid numbers;
  numbers[{0, 0}] = 64;
  beginWith(numbers);
  // 50 px is still too short, while the 51 px below is enough.
  swipe({50, 0});
  EXPECT_EQ(score(), 0);

  // Equal distances both ways count as vertical, so the 64 leaves the bottom row and stays in
  // column 0.
  flick({51, 51});
  swipe(kRight);  // while the cards still move
  EXPECT_EQ(timesHeard("2048_move"), 1);
  const Grid grid = shown();
  EXPECT_EQ(std::max(grid[{0, 2}], grid[{0, 3}]), 64);
}

TEST_F(NumberSlideTest, TheWinningMergeEndsTheRunAndItsMelonsStillArrive) {
  Grid numbers;
  // The lists are columns, from row 0 up. Swiping left joins the two 2048s in row 0 and the two
  // 64s in row 1; the resulting 128 does not join the 128 beside it.
  numbers.columns = {{{2048, 64, 8, 1024}, {2048, 64, 16, 512}, {256, 128, 32, 0}}};
  beginWith(numbers);
  review("numbers-large");
  swipe(kLeft);
  EXPECT_TRUE(runHasEnded());
  EXPECT_EQ(score(), 0);
  expectResult();
  EXPECT_EQ(watermelonsWon(), 32 + 1);
}

}  // namespace
}  // namespace mv::number_slide

/*
 * Plays the tower of squares by tapping, and checks the modules it is built of on an empty scene.
 * The runs have two ways to play: tapCarefully() takes squares from the top so that the hexagon
 * sinks with the tower, and undermineUntilItFalls() digs on one side until the run ends. Both look
 * up the squares and the hexagon anew for each tap, as taps remove squares and the hexagon is gone
 * after a fall. Chance decides how a module is divided, so some tests repeat until they have seen
 * enough.
 */
#include "core/config/DataConfig.h"
#include "engine/render/Snapshot.h"
#include "games/physics/six_box/SixGame.h"
#include "tests/support/GameTest.h"

namespace mv::six_box {
namespace {

class SixBoxTest : public GameTest {
 protected:
  // Null once the hexagon has fallen off, which the tests use as a sign of life.
  Node* hexagon() { return findPicture("six_player.png"); }

  // There has to be a square left, as the minimum of an empty range is undefined.
  SixBox* squareNearest(Vec2 point) {
    return std::ranges::min(findAll<SixBox>(), {},
                            [&](const SixBox* square) { return square->worldPosition().distanceTo(point); });
  }

  // Takes the highest square, and of those the farthest from the hexagon, so that it sinks evenly.
  void tapCarefully() {
    const Vec2 at = hexagon()->worldPosition();
    tap(std::ranges::max(findAll<SixBox>(), {}, [&](const SixBox* square) {
      const Vec2 place = square->worldPosition();
      // Height decides, and distance only between squares of about the same height: 140 px to the
      // side count for 14, less than the 70 of one row.
      return place.y + std::abs(place.x - at.x) / 10;
    }));
    seconds(0.7f);
  }

  void undermineUntilItFalls() {
    const auto digAtTheSide = [this] {
      const Vec2 at = hexagon()->worldPosition();
      // Digs on the side to which the hexagon already leans out, two squares from the middle, so
      // that each tap adds to the slide.
      const float side = at.x < windowWidth() / 2 ? -1 : 1;
      tap(squareNearest({windowWidth() / 2 + side * 140, at.y - 200}));
      seconds(0.5f);
    };
    ASSERT_TRUE(playUntil([this] { return runHasEnded(); }, digAtTheSide, 120));
  }
};

TEST_F(SixBoxTest, TheHexagonSinksFallsOffAndGoesOnFromAWholeTowerAfterTheContinue) {
  begin("SixBox");
  review("six-start");
  EXPECT_LT(countDrawCalls(), 40) << "each kind of picture of a module is one draw call, not one a square";
  // Kept from the start, as the continue has to put the hexagon back at exactly this place.
  const Vec2 home = hexagon()->worldPosition();
  for (int taps = 0; taps < 20 && hexagon(); ++taps) {
    if (taps == 6) review("six-middle");
    tapCarefully();
  }
  EXPECT_GE(score(), 10);
  undermineUntilItFalls();

  const int before = score();
  acceptContinue();
  seconds(1.5f);
  review("six-rising");
  ASSERT_TRUE(hexagon());
  EXPECT_EQ(hexagon()->worldPosition(), home);
  seconds(5);
  review("six-revived");
  EXPECT_EQ(score(), before);
  ASSERT_TRUE(hexagon());
  // After the continue the hexagon sinks from its home without a tap, but no lower than the middle
  // of the window; the 1 is for rounding.
  EXPECT_LT(hexagon()->worldPosition().y, home.y - 100);
  EXPECT_GE(hexagon()->worldPosition().y, windowHeight() / 2 - 1);

  undermineUntilItFalls();
  EXPECT_GT(score(), before);
  expectResult();
  seconds(3);
  review("six-end");
}

TEST_F(SixBoxTest, OnlyATapOnAGroupCountsAndItsWatermelonIsNoPoint) {
  const auto melonInSight = [this] {
    const Node* melon = findPicture("six_melon");
    return melon && melon->worldPosition().y > 0;
  };
  // Begins new runs until one shows a watermelon. The first round must not look for it, because no
  // run has begun yet.
  for (int tries = 0; tries < 60 && (tries == 0 || !melonInSight()); ++tries) begin("SixBox");
  ASSERT_TRUE(melonInSight());

  // Neither the hexagon nor the empty edge of the window is a group, so the help stays and the run
  // does not start.
  tap(hexagon());
  tap({30, windowHeight() / 2});
  seconds(1);
  EXPECT_TRUE(hexagon());
  EXPECT_TRUE(findPicture("universal_help"));

  const Node* melon = findPicture("six_melon");
  // Counted before the tap takes the group away. The watermelon shares its parent with the
  // squares, but only the squares give points.
  const int squares = findAll<SixBox>(melon->parent()).size();
  tap(melon);
  seconds(1);
  EXPECT_EQ(score(), squares);
  EXPECT_EQ(watermelonsWon(), 1);
}

TEST_F(SixBoxTest, AModuleIsAFullGridOfGroupsOfAtMostFiveEachOutlinedOnlyOnItsOutside) {
  Scene& scene = emptyScene();
  // One module shows just one division into groups, so thirty are looked at.
  for (int sample = 0; sample < 30; ++sample) {
    Box25* module = scene.addChild(Box25::create(1));
    for (int cell = 0; cell < 25; ++cell) {
      // Goes up column by column: cell 13 is column 2, row 3, and has to be at (140, 210).
      const int column = cell / 5, row = cell % 5;
      const SixBox* square = module->getBox(column, row);
      EXPECT_LT(square->worldPosition().distanceTo(Vec2(column, row) * 70), 0.01);
      EXPECT_LE(findAll<SixBox>(square->parent()).size(), 5u);

      // Each rotation of the edge picture with the side it belongs to: 0 left, 90 up, 180 right,
      // 270 down.
      for (const auto& [rotation, across, up] :
           {std::array{0, -1, 0}, {90, 0, 1}, {180, 1, 0}, {270, 0, -1}}) {
        // Beyond the grid getBox() gives null, as for column -1, and that counts as outside.
        const SixBox* neighbour = module->getBox(column + across, row + up);
        const bool edged = std::ranges::any_of(square->children(), [turn = rotation](const Node* piece) {
          return piece->content().picture.ends_with("_1.png") && piece->rotation() == turn;
        });
        // Squares of one group share a parent, so an edge belongs just where the parent changes or
        // the module ends.
        EXPECT_EQ(edged, !neighbour || neighbour->parent() != square->parent());
      }
    }
    module->removeFromParent();
  }
}

TEST_F(SixBoxTest, EveryModuleHasAPaletteOfTheEightNamedColoursAndSeventeenMixedOnes) {
  Scene& scene = emptyScene();
  const Box25* first = scene.addChild(Box25::create(1));
  const Box25* second = scene.addChild(Box25::create(1));
  ASSERT_EQ(first->palette().size(), 25u);
  EXPECT_EQ(first->palette().front(), Color(255, 255, 255));
  EXPECT_EQ(first->palette()[6], Color(0, 0, 0));
  // The first eight colours are the same for each module. The mixed ones differ, so the palettes
  // as a whole must not be equal.
  EXPECT_TRUE(std::equal(first->palette().begin(), first->palette().begin() + 8, second->palette().begin()));
  EXPECT_NE(first->palette(), second->palette());
}

TEST_F(SixBoxTest, WithoutColourRecordsTheSquaresAreWhite) {
  Scene& scene = emptyScene();
  // The records have to be gone before the module is created. What problems that reports is of no
  // interest here, so they are taken and dropped.
  config().init("no such file");
  takeProblems();
  const Box25* module = scene.addChild(Box25::create(1));
  EXPECT_EQ(module->getBox(0, 0)->childAt(0)->color(), Color(255, 255, 255));
}

}  // namespace
}  // namespace mv::six_box

/*
 * Plays the winding path game by itself and checks scoring, the continue, falls and the layout of
 * the path. start() opens the game and caches the path and the runner, which the steering helpers
 * then use. runUntil() calls steer() while it waits, and steer() taps when the next box calls for
 * a turn, counting its taps in `turns` so that a test can work out the score. The last test needs
 * no game and checks the hit test on a diamond.
 */
#include "games/action/winding_path/ZigRushLayer.h"
#include "tests/support/GameTest.h"

namespace mv::winding_path {
namespace {

class WindingPathTest : public GameTest {
 protected:
  void start() {
    begin("ZigRush");
    path = find<Path>();
    runner = findAll<Figure>().back();
  }

  Vec2 foot() const { return runner->position() - Vec2(0, 15); }
  float heading() { return find<Skeleton>(runner)->scaleX(); }

  // Turns onto the diagonal that leads into the middle of the next box.
  void steer() {
    // The foot has to be over a box here, since the result is dereferenced unchecked.
    const Box& box = *path->boxUnder(foot());
    const Vec2 way = path->localToWorld(path->after(box)->middle()) - foot();
    const float onwards = box.turn() == Turn::UpRight ? 1 : -1;
    // Half the difference between the two offsets, with y scaled by the slope of the diagonals. It
    // is the sideways distance still to go before the turn: moving onwards leaves it alone, moving
    // the other way by 10 px lowers it by 10. A way of (100, 57.76) with onwards 1 gives (100 -
    // 100) / 2 = 0, so he is on the diagonal.
    const float offDiagonal = (way.y / 0.5776f - onwards * way.x) / 2;
    // Heading the other way, he turns once under 4 px are left. Already heading onwards, he turns
    // off only if the diagonal is more than 40 px away.
    if (heading() == onwards ? offDiagonal > 40 : offDiagonal < 4) {
      tap(windowCentre());
      ++turns;
    }
  }

  void runUntil(const Condition& goal) {
    // A fall ends the wait as well, so a lost run fails at the next line instead of using up the
    // time limit.
    ASSERT_TRUE(playUntil([&] { return !runner->visible() || goal(); }, [&] { steer(); }, 200));
    ASSERT_TRUE(runner->visible());
  }

  Path* path = nullptr;
  Figure* runner = nullptr;
  int turns = 0;
};

TEST_F(WindingPathTest, ARunFollowsTheGuideGoesOnAfterAContinueAndEndsWithItsScoreSaved) {
  start();
  review("path-start");
  // This tap only sets him off. It is not counted in `turns` and earns no point.
  tap(windowCentre());
  EXPECT_EQ(score(), 0);
  runUntil([&] { return heard("Rolling_warning") && findPicture("Tanhao"); });
  steps(2);
  review("path-warning");
  runUntil([&] { return heard("Stars") && watermelonsWon() > 0 && score() > 30; });
  runUntil([&] {
    const std::vector<Node*> stars = findPictures("/star.png");
    return std::ranges::any_of(
        stars, [&](Node* star) { return std::abs(star->worldPosition().y - foot().y - 150) < 20; });
  });
  review("path-middle");
  // One point a turn and two a star: 31 turns and 2 stars make 35.
  EXPECT_EQ(score(), turns + 2 * timesHeard("Stars"));
  EXPECT_GT(find<Guide>()->worldPosition().y, foot().y + 200);
  EXPECT_LT(findAll<Box>().size(), 30u);

  acceptContinue();
  ASSERT_TRUE(path->boxUnder(foot()));
  const float revivedAt = runner->x();
  ASSERT_TRUE(waitUntil([&] { return runner->x() != revivedAt; }));
  EXPECT_LT(std::abs(runner->x() - revivedAt), 1) << "he should start slowly";
  const int before = score();
  runUntil([&] { return score() > before + 5; });

  expectResult();
  seconds(3);
  review("path-end");
}

TEST_F(WindingPathTest, FourTurnsEarnNoContinueAndTapsAfterTheFallScoreNothing) {
  start();
  // The first tap starts the run and the other four score one each, hence the 4 below.
  for (int i = 0; i < 5; ++i) tap(windowCentre());
  ASSERT_TRUE(waitUntil([&] { return !runner->visible(); }));
  tap(windowCentre());
  expectResult();
  EXPECT_EQ(score(), 4);
}

TEST_F(WindingPathTest, ThePathTurnsBackWhileTheRunnerIsStillWhollyInTheWindow) {
  constexpr float kRunnerRadius = 30;
  for (const Size screen : {Size(640, 1136), Size(768, 1024)}) {
    // The screen size is set before launch() so that the new game is laid out for it.
    options.screen = screen;
    launch();
    start();
    for (int i = 0; i < 500; ++i) {
      path->scroll(50);
      // Checked after each scroll, as the newest box is the one that could stray. On the 640 px
      // screen its centre must stay between 30 and 610.
      ASSERT_GT(path->boxes().back()->x(), kRunnerRadius);
      ASSERT_LT(path->boxes().back()->x(), screen.width - kRunnerRadius);
    }
  }
}

TEST_F(WindingPathTest, ChangingColourGoesRoundThePalette) {
  start();
  for (int i = 0; i < 9; ++i) path->changeColor();
  seconds(1.1f);
  EXPECT_EQ(path->boxes().back()->top().color(), Color(218, 213, 71));
}

TEST(WindingPathDiamondTest, ItsEdgesBearAndTheCornersOfItsPictureDoNot) {
  const Corners diamond{Vec2(-80, -40), Vec2(0, -80), Vec2(80, -40), Vec2(0, 0)};
  // (40, -20) lies exactly on the edge from (80, -40) to (0, 0) and counts as inside. One pixel
  // further, (41, -20) is outside, though still within the picture's rectangle.
  for (Vec2 point : {Vec2(0, -40), Vec2(40, -20), Vec2(-40, -20), Vec2(-40, -60), Vec2(79, -40)}) {
    EXPECT_TRUE(isCollidePolygonAndPoint(point, diamond)) << point.x << ", " << point.y;
  }
  for (Vec2 point : {Vec2(41, -20), Vec2(-41, -60), Vec2(81, -40), Vec2(-81, -40), Vec2(0, 1)}) {
    EXPECT_FALSE(isCollidePolygonAndPoint(point, diamond)) << point.x << ", " << point.y;
  }
}

}  // namespace
}  // namespace mv::winding_path

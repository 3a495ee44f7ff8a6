/*
 * Plays a game of balls poured from a hopper into passing cups, with one finger that opens the
 * flaps while it is down. One test pours with aim until the cups change colour and then lets the
 * run die of idleness, and the others check the ball count, a cancelled touch and a watermelon hit
 * twice.
 */
#include "games/physics/ball_cups/HBall.h"
#include "games/physics/ball_cups/HundredCup.h"
#include "games/physics/ball_cups/Machine.h"
#include "tests/support/GameTest.h"

namespace mv::ball_cups {
namespace {

class BallCupsTest : public GameTest {
 protected:
  // Holds the hopper open while a cup is about to pass under it.
  void pourIntoCups() {
    const bool cupComing = std::ranges::any_of(findAll<HundredCup>(), [](HundredCup* cup) {
      // A cup counts when it is low on the screen and 52 to 80 px right of the middle, which gives
      // the balls time to fall.
      const float ahead = cup->x() - windowWidth() / 2;
      return cup->y() < windowHeight() / 3 && ahead > 52 && ahead < 80;
    });
    // Stores the new state and stops if it is the old one, so the finger goes down or up only on a
    // change, although this runs again and again.
    if (cupComing == std::exchange(holding_, cupComing)) return;
    cupComing ? fingerDown(windowCentre()) : fingerUp(windowCentre());
  }

  bool aCupHas(Color color) {
    return std::ranges::any_of(findAll<HundredCup>(),
                               [&](HundredCup* cup) { return cup->cupColor() == color; });
  }

 private:
  bool holding_ = false;
};

TEST_F(BallCupsTest, AimedPouringKeepsTheCupsGoingUntilTheyChangeColourAndIdlenessEndsTheRun) {
  begin("100Balls");
  review("cups-start");
  tap(windowCentre());
  ASSERT_TRUE(playUntil([&] { return aCupHas(kCupColours[2]); }, [&] { pourIntoCups(); }, 70));
  review("cups-middle");
  EXPECT_GE(findAll<HundredCup>().size(), 6u);
  EXPECT_GT(score(), 80);

  // The pouring may have stopped with the finger down, and an open hopper would keep the run from
  // idling.
  fingerUp(windowCentre());
  ASSERT_TRUE(waitUntil([&] { return runHasEnded(); }, 60));
  expectResult();
  review("cups-end");
}

TEST_F(BallCupsTest, TheShutHopperHoldsAllItsBallsAndEachLostBallCallsUpAReserve) {
  begin("100Balls");
  hold(windowCentre(), 4);
  EXPECT_EQ(findAll<HBall>().size(), 100u);

  hold(windowCentre(), 0.4f);
  seconds(1.5f);
  const std::vector<HBall*> balls = findAll<HBall>();
  EXPECT_LT(balls.size(), 100u);
  // Balls are gone, yet 30 still count as released, because reserves have taken the place of the
  // lost ones.
  EXPECT_EQ(std::ranges::count_if(balls, &HBall::released), 30);
}

TEST_F(BallCupsTest, ACancelledTouchShutsTheFlaps) {
  begin("100Balls");
  tap(windowCentre());
  const Node* flap = findPicture("Baffle")->parent();
  fingerDown(windowCentre());
  seconds(0.2f);
  EXPECT_NE(flap->rotation(), 0);
  touch(TouchPhase::Cancelled, windowCentre());
  seconds(0.2f);
  EXPECT_NEAR(flap->rotation(), 0, 0.01);
}

TEST_F(BallCupsTest, AWatermelonHitByTwoBallsInOneStepPaysOnce) {
  begin("100Balls");
  constexpr int kMelonTag = 134;
  const Node* game = find<GameLayer>();
  ASSERT_TRUE(waitUntil([&] { return game->child(kMelonTag); }, 120));
  const Node* melon = game->child(kMelonTag);
  const std::vector<HBall*> balls = findAll<HBall>();
  // The balls sit 10 px above and below the same line, so they reach the watermelon together.
  balls[0]->setPosition(melon->position() + Vec2(17, 10));
  balls[1]->setPosition(melon->position() + Vec2(17, -10));
  seconds(2);
  EXPECT_EQ(watermelonsWon(), 1);
}

}  // namespace
}  // namespace mv::ball_cups

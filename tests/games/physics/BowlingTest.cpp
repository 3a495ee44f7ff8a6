/*
 * Plays the bowling game by dragging the ball and letting it go, and checks each throw's score
 * against the sounds heard and the pins hit. A round forgets the old sounds, flicks, waits for the
 * pins to be taken away and only then counts, so its steps can't change places. The second test
 * covers what is not a proper throw: a finger that missed the ball, a long hold and a crawl over
 * the line.
 */
#include "engine/text/Label.h"
#include "games/physics/bowling/BowLingGame.h"
#include "tests/support/GameTest.h"

namespace mv::bowling {
namespace {

class BowlingTest : public GameTest {
 protected:
  BowLingPlayer* ball() { return find<BowLingPlayer>(); }
  std::string ballsShown() { return find<CoinLayer>()->getTimeLabel()->content().text; }
  int knocksHeard() { return timesHeard("Wirebounce_start"); }

  void flickAt(Vec2 target) {
    const Vec2 from = ball()->position();
    fingerDown(from);
    fingerMove(from + (target - from).normalized() * 300);
    // The ball trails behind the finger, so it needs a few steps to gather speed before the
    // release.
    steps(6);
    fingerUp(target);
  }

  // Answers how many pins had been hit by then.
  int waitForTheThrowToEnd() {
    const std::vector<BowLing*> found = findAll<BowLing>();
    // The references keep the pins alive after the game has removed them, so their hit state can
    // still be read. The first pin losing its parent marks the end of the throw.
    const std::vector<Ref<BowLing>> pins(found.begin(), found.end());
    EXPECT_TRUE(waitUntil([&] { return !pins.front()->parent(); }, 20));
    return std::ranges::count_if(pins, [](const BowLing* pin) { return pin->getColState(); });
  }

  void expectPinsApart() {
    const std::vector<BowLing*> pins = findAll<BowLing>();
    ASSERT_EQ(pins.size(), 6u);
    for (std::size_t i = 0; i < pins.size(); ++i) {
      // Starting below i compares each pair once and no pin with itself.
      for (std::size_t j = 0; j < i; ++j) EXPECT_GE(pins[i]->position().distanceTo(pins[j]->position()), 100);
    }
  }

  // Each at the watermelon, if there is one.
  void bowl(int balls) {
    for (int left = balls; left > 0; --left) {
      ASSERT_EQ(ballsShown(), std::to_string(left));
      expectPinsApart();
      const int before = score();
      const Node* melon = findPicture("Player_7");
      melonPins += melon != nullptr;
      // Cleared before the flick, so that the sounds counted afterwards belong to this throw
      // alone.
      forgetLogs();
      flickAt((melon ? melon : find<BowLing>())->position());
      EXPECT_EQ(ballsShown(), std::to_string(left - 1));
      seconds(0.5f);
      if (left == 7) review("bowling-middle");

      const int pinsHit = waitForTheThrowToEnd();
      const int knocks = knocksHeard();
      EXPECT_GT(knocks, 0);
      // The first knock pays 1, the second 2 and so on, then each pin hit adds 1 and the throw
      // itself 1. Four knocks and three pins give 10 + 3 + 1 = 14.
      EXPECT_EQ(score() - before, knocks * (knocks + 1) / 2 + pinsHit + 1);
      melonKnocks += knocks - timesHeard("Basketball_impact");
      // Gives the next set of pins time to stand before the round after this looks at them.
      seconds(1.1f);
    }
  }

  int melonPins = 0;
  int melonKnocks = 0;
};

TEST_F(BowlingTest, TenBallsAndFiveMoreScoreEveryKnockAndEndWithTheScoreSaved) {
  begin("BowLing");
  review("bowling-start");
  bowl(10);
  review("bowling-banner");
  acceptContinue();
  bowl(5);
  expectResult();
  EXPECT_THAT(melonPins, testing::AnyOf(1, 2));
  EXPECT_EQ(watermelonsWon(), melonKnocks - 20);
  seconds(3);
  review("bowling-end");
}

TEST_F(BowlingTest, TheBallFollowsOnlyAFingerThatGrabbedItAndAThrowThatHitsNothingScoresOne) {
  begin("BowLing");
  const Vec2 spot = ball()->position();
  // The finger starts 100 px beside the ball, so it never takes hold of it.
  drag(spot + Vec2(100, 0), spot + Vec2(100, 300));
  EXPECT_EQ(ball()->position(), spot);

  fingerDown(spot);
  fingerMove(spot + Vec2(-150, 60));
  seconds(5);
  EXPECT_LT(ball()->position().distanceTo(spot + Vec2(-150, 60)), 1);
  // Held behind the line, the ball follows the finger for as long as it likes and no throw is used
  // up.
  EXPECT_EQ(ballsShown(), "10");

  // A finger that creeps over the line leaves the ball too slow to reach the pins.
  for (int step = 0; step < 1200 && ballsShown() == "10"; ++step)
    fingerMove(ball()->position() + Vec2(0, 0.6f));
  // The ball is on its way by now, so a finger that moves up among the pins must not pull it
  // along.
  fingerMove(windowCentre() + Vec2(0, 300));
  EXPECT_EQ(waitForTheThrowToEnd(), 0);
  EXPECT_EQ(score(), 1);
}

}  // namespace
}  // namespace mv::bowling

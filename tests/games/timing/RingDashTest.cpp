/*
 * Plays the ring game with a bot that measures how fast the arcs turn, forecasts how near a dash
 * would pass them, and taps when the gap is wide, or narrow if the test wants a death. clearance()
 * lets a step go by on each call, so the waiting loop in dashWhen() moves the game on by asking.
 * reach() builds on this to bring a run to a given score, and the tests start from there.
 */
#include "games/timing/ring_dash/DashLayer.h"
#include "games/timing/ring_dash/NMMath.h"
#include "tests/support/GameTest.h"

namespace mv::ring_dash {
namespace {

constexpr float kDashPerStep = 1400.f / 60;

class RingDashTest : public GameTest {
 protected:
  void start() {
    begin("OneMoreDash");
    player_ = findPicture("Onemoredash_Player")->parent();
  }

  DashRings& nextRing() {
    const std::vector<DashRings*> rings = find<DashPath>()->rings();
    // The margin of 10 skips the ring he stands in. There must be a ring above him, since the
    // result is used unchecked.
    return **std::ranges::find_if(rings, [this](DashRings* ring) { return ring->y() > player_->y() + 10; });
  }

  // Watches the ring for a step, and answers how close a dash would come to its arcs.
  float clearance(DashRings& ring) {
    std::vector<Sprite*> balls = findAll<Sprite>(&ring);
    std::erase_if(balls, [](Sprite* sprite) { return !sprite->picture().ends_with("Yuan.png"); });
    // Measured from the centre of the ring, so that scrolling does not look like turning.
    const auto spoke = [&](Node* ball) { return ball->worldPosition() - ring.worldPosition(); };
    std::vector<Vec2> before;
    for (Node* ball : balls) before.push_back(spoke(ball));
    steps(1);

    const Vec2 from = player_->position() - ring.position();
    float least = INFINITY;
    for (std::size_t i = 0; i < balls.size(); ++i) {
      const Vec2 now = spoke(balls[i]);
      for (float step = 0; step * kDashPerStep < from.length(); step += 0.5f) {
        // The turn seen in one step is carried on through the dash, sampled at half steps. At step
        // 5 he has come 5 * 23.3 = 117 pixels towards the centre and the ball has turned by six
        // steps. Without balls the answer stays infinite, which counts as clear.
        const Vec2 ball = now.rotated(before[i].angleTo(now) * (step + 1));
        least = std::min(least, ball.distanceTo(from - from.normalized() * (step * kDashPerStep)));
      }
    }
    return least;
  }

  // False if the ring he stood in ran out first.
  bool dashWhen(const std::function<bool(float clearance)>& isRight) {
    DashRings& ring = nextRing();
    while (!isRight(clearance(ring))) {
      if (heard("Floors_die")) return false;
    }
    tap(windowCentre());
    // Also false if the ring does not start its countdown within a second, which means that he
    // never arrived. dashIntoAnArc() relies on this to stop.
    return waitUntil([&] { return ring.countdownRunning(); }, 1);
  }
  bool dashSafely() {
    return dashWhen([](float clearance) { return clearance > 44; });
  }
  void dashIntoAnArc() {
    while (dashWhen([](float clearance) { return clearance < 8; })) continue;
  }

  // Now and then a double ring never opens, so a player needs more than one try.
  void reach(int points) {
    // A failed attempt is played again with the next seed, which gives a different course.
    for (int attempt = 0; attempt < 8; ++attempt, ++options.seed) {
      launch();
      start();
      review("dash-start");
      int earned = 0;
      for (bool alive = true; alive && earned < points;) {
        // Must be read before the dash, because afterwards nextRing() is the one beyond.
        const DashRings::Prize prize = nextRing().prize();
        alive = dashSafely();
        if (alive) earned += prize == DashRings::Prize::Star ? 2 : prize == DashRings::Prize::Point;
      }
      ASSERT_EQ(score(), earned);
      if (earned >= points) return;
    }
    FAIL() << "no run reached " << points;
  }

  Node* player_ = nullptr;
};

TEST_F(RingDashTest, AContinueTakesBackTheFatalDashAndTheSecondDeathEndsTheRun) {
  // A fatal failure inside a helper leaves just the helper, so the test has to stop by itself.
  ASSERT_NO_FATAL_FAILURE(reach(15));
  seconds(0.4f);
  review("dash-middle");
  EXPECT_EQ(findAll<DashRings>().size(), 6);

  dashIntoAnArc();
  review("dash-death");
  acceptContinue();
  seconds(1.2f);
  EXPECT_TRUE(player_->visible());
  EXPECT_LT(player_->position().distanceTo(find<DashPath>()->ringAt(player_->position()).position()), 1);

  // dashWhen() gives up on a Floors_die anywhere in the log, so the sounds of the first death must
  // go.
  forgetLogs();
  dashIntoAnArc();
  expectResult();
  seconds(3);
  review("dash-end");
}

TEST_F(RingDashTest, ARingVanishesAfterThreeSecondsButNotAgainAfterAContinue) {
  ASSERT_NO_FATAL_FAILURE(reach(5));
  const Vec2 stand = player_->position();
  seconds(2.9f);
  EXPECT_FALSE(heard("Floors_die"));
  acceptContinue();
  seconds(5);
  EXPECT_EQ(timesHeard("Floors_die"), 1);
  EXPECT_LT(player_->position().distanceTo(stand), 1);
  tap(windowCentre());
  EXPECT_GT(player_->y(), stand.y + 10);
}

TEST_F(RingDashTest, ATapDuringADashDoesNothingAndAShortRunGetsNoContinue) {
  start();
  while (clearance(nextRing()) < 50) continue;
  tap(windowCentre());
  // Comes while the first dash is still under way, so the turn may be heard just once.
  tap(windowCentre());
  EXPECT_EQ(timesHeard("Zaga_turn"), 1);
  ASSERT_TRUE(waitUntil([this] { return runHasEnded(); }));
  EXPECT_EQ(score(), 1);
  EXPECT_FALSE(continueIsOffered());
  expectResult();
}

TEST(SmoothDampTest, StopsAtTheTargetAndKeepsToItsTopSpeed) {
  float velocity = 5000;
  // At a speed of 5000 the step would overshoot, so the value must stop at 10 and the speed drop
  // to 0.
  EXPECT_EQ(NMMath::SmoothDamp(0, 10, velocity, 0.15f, INFINITY, 0.02f), 10);
  EXPECT_EQ(velocity, 0);

  float value = 0;
  for (int step = 0; step < 100; ++step)
    value = NMMath::SmoothDamp(value, -1000, velocity, 0.15f, 100, 0.01f);
  // 100 steps of 0.01 make one second, in which a top speed of 100 allows no more than 100 units.
  EXPECT_THAT(value, testing::AllOf(testing::Ge(-100), testing::Lt(-80)));
}

}  // namespace
}  // namespace mv::ring_dash

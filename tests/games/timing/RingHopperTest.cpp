/*
 * Plays the wheel game by waiting until the turning player faces a point and then tapping, and
 * checks continues, walls, falls and screen sizes. hopUntil() strings safe leaps together, with
 * waitToFace() choosing the moment and leap() confirming the landing by its sound. leapTowards()
 * does not wait for a landing, so the tests use it for leaps that should go wrong. start() has to
 * run first, since it finds the player and makes the opening leap.
 */
#include "games/timing/ring_hopper/CircleSpinnerLayer.h"
#include "tests/support/GameTest.h"

namespace mv::ring_hopper {
namespace {

class RingHopperTest : public GameTest {
 protected:
  void start() {
    begin("CircleSpinner");
    player_ = findPicture("CircleSpinner_Player");
    review("hopper-start");
    leap();
  }

  bool wallsAreUp() { return findPicture("CircleSpinner_BK"); }
  int landings() { return timesHeard("Basketball_impact"); }
  // Rotation runs clockwise from straight up, while the angle runs anticlockwise from the right: 0
  // becomes 90 degrees, and 90 becomes 0.
  Vec2 heading() const { return Vec2::atAngle(toRadians(90 - player_->rotation())); }

  CircleSpinnerRole* nextWheel() {
    const std::vector<CircleSpinnerRole*> wheels = findAll<CircleSpinnerRole>();
    // The wheel nearest to him is the one he is on, and the one after it in the scene is his goal.
    // A further wheel must exist, as the result is not checked.
    const auto current = std::ranges::min_element(
        wheels, {}, [this](Node* wheel) { return wheel->position().distanceTo(player_->position()); });
    return *std::next(current);
  }

  void waitToFace(Vec2 point) {
    // 0.1 radians is a little under 6 degrees either way.
    ASSERT_TRUE(waitUntil([&] { return std::abs(heading().angleTo(point - player_->position())) < 0.1f; }));
  }

  void leap() {
    const int before = landings();
    tap(windowCentre());
    ASSERT_TRUE(waitUntil([&] { return landings() > before; }, 2));
  }

  void hopUntil(const Condition& condition) {
    // A failed ASSERT in a helper ends that helper alone; without HasFailure() this loop could go
    // on forever.
    while (!condition() && !HasFailure()) {
      waitToFace(nextWheel()->position());
      leap();
    }
  }

  void leapTowards(Vec2 way) {
    // A point so far off stands for a pure direction, whatever small moves he makes while turning.
    waitToFace(player_->position() + way * 1e5f);
    tap(windowCentre());
  }

  Node* player_ = nullptr;
};

TEST_F(RingHopperTest, EveryTwentyOnePointsEarnAnotherContinue) {
  start();
  hopUntil([this] { return score() >= 20 && wallsAreUp(); });
  seconds(0.4f);
  review("hopper-middle");
  EXPECT_GT(watermelonsWon(), 0);
  EXPECT_LT(findAll<CircleSpinnerRole>().size(), 14);

  for (int round = 0; round < 2; ++round) {
    leapTowards({0, -1});
    acceptContinue();
    seconds(1.5f);
    const int shots = timesHeard("Basketball_Shoot");
    // So soon after a continue a tap must not send him off.
    tap(windowCentre());
    EXPECT_EQ(timesHeard("Basketball_Shoot"), shots);
    // The first round earns the 21 points for another continue. The second adds about 3, so the
    // fall after the loop must end the run.
    const int goal = score() + (round == 0 ? 21 : 3);
    hopUntil([&] { return score() >= goal; });
  }
  leapTowards({0, -1});
  ASSERT_TRUE(waitUntil([this] { return runHasEnded(); }));
  EXPECT_FALSE(continueIsOffered());
  expectResult();
  seconds(3);
  review("hopper-end");
}

TEST_F(RingHopperTest, TwoTurnsThrowHimOffAndALeapDuringTheBlinkOfAContinueFliesOn) {
  start();
  hopUntil([this] { return score() >= 20; });
  // No leap is made here: he stays on the wheel until it throws him off.
  acceptContinue();
  ASSERT_TRUE(waitUntil([this] { return find<GameLayer>()->hearsTouches(); }));
  forgetLogs();
  hold(windowCentre(), 0.2f);
  tap(windowCentre());
  EXPECT_TRUE(heard("Basketball_Shoot"));
  // Either outcome will do, as long as the leap comes to an end.
  EXPECT_TRUE(waitUntil([this] { return landings() > 0 || runHasEnded(); }, 30));
}

TEST_F(RingHopperTest, TheFirstLeapLandsOnEveryScreenAndLeavingTheSideEndsTheRun) {
  for (Size screen : {Size(640, 960), Size(640, 1136), Size(768, 1024)}) {
    options.screen = screen;
    launch();
    start();
    EXPECT_GT(find<Course>()->y(), -24) << "the first flight does not scroll";
    leapTowards({-1, 0});
    ASSERT_TRUE(waitUntil([this] { return findPicture("universal/out"); }, 1));
    EXPECT_LT(findPicture("universal/out")->x(), 100);
    expectResult();
  }
}

TEST_F(RingHopperTest, AWallSendsHimBackOnceAndAVisitedWheelKills) {
  start();
  hopUntil([this] { return wallsAreUp(); });
  forgetLogs();
  // Takes the nearer wall, which throws him back to the wheel he came from.
  leapTowards({player_->x() < windowWidth() / 2 ? -1 : 1, 0});
  ASSERT_TRUE(waitUntil([this] { return heard("GameFail2"); }, 2));
  EXPECT_EQ(timesHeard("Cactus_hit"), 1);
  EXPECT_FALSE(findPicture("universal/out"));
}

TEST_F(RingHopperTest, AWallThatHeIsLeavingDoesNotTurnHim) {
  start();
  hopUntil([this] { return wallsAreUp(); });
  const bool rightwards = player_->x() < windowWidth() / 2;
  leapTowards({rightwards ? 1 : -1, 0});
  // He is flying away from this wall, so touching it must not turn him round.
  player_->setX(rightwards ? -10 : windowWidth() + 10);  // more than a step deep in the wall behind him
  forgetLogs();
  steps(1);
  EXPECT_FALSE(heard("Cactus_hit"));
  EXPECT_THAT(player_->x(), testing::AllOf(testing::Gt(0), testing::Lt(windowWidth())));
}

TEST_F(RingHopperTest, AWheelBelowTheWindowCannotCatchHimOnceHeHasFallen) {
  start();
  CircleSpinnerRole* wheel = nextWheel();
  leapTowards({0, -1});
  forgetLogs();
  const int before = score();
  player_->setPosition(find<Course>()->worldToLocal({windowWidth() / 2, -player_->height()}));
  // Puts the wheel within reach in the very step in which he counts as fallen, so that the fall
  // has to win over the landing.
  wheel->setPosition(player_->position() - Vec2(0, 50));
  steps(1);
  EXPECT_EQ(timesHeard("Floors_die"), 1);
  EXPECT_EQ(landings(), 0);
  EXPECT_EQ(score(), before);
}

}  // namespace
}  // namespace mv::ring_hopper

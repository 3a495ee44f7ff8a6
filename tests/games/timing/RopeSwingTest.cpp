/*
 * Plays the rope game by working out how much rope a landing place needs, holding the finger until
 * that much is out, and letting go. swingTo() makes one swing, and crossTo() also waits until the
 * figure stands idle on the new platform. The tests use them to land in the middle, at the edge,
 * short of the platform and beyond it.
 */
#include "engine/input/Input.h"
#include "games/timing/rope_swing/SPlatform.h"
#include "games/timing/rope_swing/SPlayer.h"
#include "games/timing/rope_swing/SRope.h"
#include "tests/support/GameTest.h"

namespace mv::rope_swing {
namespace {

using PlayerState = SPlayer::PlayerState;

class RopeSwingTest : public GameTest {
 protected:
  void SetUp() override {
    begin("Swing");
    seconds(0.2f);
    figure = find<SPlayer>();
  }

  SPlatform* target() { return findAll<SPlatform>().back(); }
  // The newest platform is the target and the one before it carries the figure, so at least two
  // must exist.
  SPlatform* ground() { return findAll<SPlatform>().rbegin()[1]; }

  // Pays out as much rope as brings the feet down at `x`.
  void swingTo(float x) {
    const Vec2 knot{ground()->right(), ground()->top()};
    // The rope is measured to the hand, which is 28 to the right of the landing place and 20 above
    // the platform.
    const float length = knot.distanceTo({x + 28, target()->top() + 20});
    fingerDown(windowCentre());
    ASSERT_TRUE(waitUntil([&] { return knot.distanceTo(figure->GetHandPos()) >= length; }));
    review("swing-roping");
    fingerUp(windowCentre());
    seconds(0.85f);
    review("swing-middle");
  }

  void crossTo(float x) {
    swingTo(x);
    ASSERT_TRUE(waitUntil([&] { return figure->state() == PlayerState::Idle; }, 3));
    seconds(0.6f);
  }

  SPlayer* figure = nullptr;
};

TEST_F(RopeSwingTest, ARunGoesOnAfterWalkingOffAndEndsWithItsScoreSaved) {
  review("swing-start");
  // 21 landings in the middle at 2 points each make 42.
  for (int gap = 0; gap < 21 && !HasFailure(); ++gap) crossTo(target()->centreX());
  EXPECT_EQ(score(), 42);
  seconds(1);
  EXPECT_EQ(watermelonsWon(), 2);
  EXPECT_LT(findAll<SPlatform>().size(), 21);
  // Old platforms are removed, but those that are left must still span more than the window.
  EXPECT_GT(ground()->right() - find<SPlatform>()->x(), windowWidth());

  // The finger stays down until he has walked off the platform, so no swing begins.
  fingerDown(windowCentre());
  ASSERT_TRUE(waitUntil([&] { return figure->state() == PlayerState::WalkedOff; }));
  fingerUp(windowCentre());
  acceptContinue();
  EXPECT_NEAR(figure->worldPosition().x, 200, 0.01);
  crossTo(target()->centreX());
  EXPECT_EQ(score(), 44);

  swingTo(target()->right() + 40);
  ASSERT_TRUE(waitUntil([&] { return findPicture("out.png"); }, 3));
  review("swing-end");
  expectResult();
}

TEST_F(RopeSwingTest, ALandingOffTheMarkScoresOneAndAShortRunGetsNoContinue) {
  crossTo(target()->right());
  EXPECT_EQ(score(), 1);
  EXPECT_EQ(figure->position(), Vec2(376, 450));

  swingTo(target()->x() - 20);
  expectResult();
  EXPECT_EQ(figure->state(), PlayerState::Crashed);
  EXPECT_EQ(score(), 1);
}

TEST_F(RopeSwingTest, APressAndReleaseWithinOneStepSwingsFromTheCorner) {
  // Queues the press without running a step, so that the release falls into the same one.
  stage().input().queueTouch(TouchPhase::Began, 0, windowCentre());
  fingerUp(windowCentre());
  // The rope has its shortest length, the root of 33² + 22², about 39.7.
  EXPECT_NEAR(find<SRope>()->end().distanceTo({200, 500}), Vec2(33, 22).length(), 0.01);
  expectResult();
}

TEST_F(RopeSwingTest, AShiftToWhereTheFigureStandsEnds) {
  // A shift over no distance must still finish and not leave him moving.
  figure->Shift(figure->x());
  steps(1);
  EXPECT_EQ(figure->state(), PlayerState::Idle);
}

}  // namespace
}  // namespace mv::rope_swing

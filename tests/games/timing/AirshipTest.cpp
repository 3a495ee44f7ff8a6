/*
 * Cuts a sliding log over a saw and checks how the two parts load the airship. SetUp() starts a
 * run and keeps the one log, which is hidden and shown again between cuts, and cutAt() waits for
 * it to come by at the wanted offset. A log to the right of the saw leaves the longer part on the
 * right and makes the tilt positive. The last test checks the weights alone, without a run.
 */
#include "games/timing/airship/BalanceGame.h"
#include "tests/support/GameTest.h"

namespace mv::airship {
namespace {

class AirshipTest : public GameTest {
 protected:
  void SetUp() override {
    begin("Balance");
    log_ = findPicture("Balance_Bar.png");
  }

  // Brings the rotation into -180 to 180, so that 350 reads as -10 and a lean to the left is
  // negative.
  float tilt() { return std::remainder(find<BalancePlayer>()->rotation(), 360.f); }

  // Cuts when the log's middle is about so far right of the saw.
  void cutAt(float offset) {
    ASSERT_TRUE(
        waitUntil([&] { return log_->visible() && std::abs(log_->x() - windowWidth() / 2 - offset) < 10; }));
    tap(windowCentre());
  }
  void cutAndLand(float offset) {
    cutAt(offset);
    seconds(0.5f);
  }

  Node* log_ = nullptr;
};

TEST_F(AirshipTest, EvenCutsKeepItLevelAndALopsidedOneBringsItDown) {
  review("airship-start");
  for (int cut = 0; cut < 10; ++cut) cutAndLand(0);
  EXPECT_EQ(score(), 20);
  EXPECT_EQ(tilt(), 0);

  cutAt(60);
  seconds(0.2f);
  review("airship-cut");
  ASSERT_TRUE(waitUntil([this] { return tilt() > 25; }));
  review("airship-middle");
  float lastTilt = 0;
  // The tilt is noted between the checks, so what remains is the last one before the crash, close
  // to the limit of 35.
  ASSERT_TRUE(playUntil([this] { return heard("Earth_bomb"); }, [&] { lastTilt = tilt(); }));
  EXPECT_NEAR(lastTilt, 35, 2);
  seconds(0.5f);
  review("airship-fall");
  tap(windowCentre());
  expectResult();
  // Ten even cuts at 2 points and a lopsided one at 1. The tap after the fall adds neither a point
  // nor a sound.
  EXPECT_EQ(score(), 21);
  EXPECT_EQ(timesHeard("Card_send"), 11);
  EXPECT_EQ(watermelonsWon(), 10);
  seconds(3);
  review("airship-end");
}

TEST_F(AirshipTest, EvenCutsTurnALeaningShipBack) {
  cutAndLand(-25);
  ASSERT_TRUE(waitUntil([this] { return tilt() < -5; }));
  cutAndLand(0);
  cutAndLand(0);
  const float leaning = tilt();
  seconds(1);
  // The lean is negative, so a larger value is nearer to level.
  EXPECT_GT(tilt(), leaning + 4);
}

TEST_F(AirshipTest, PartsInTheAirAtTheFallNeverLand) {
  cutAndLand(-100);
  ASSERT_TRUE(waitUntil([this] { return tilt() < -33; }));
  // Read before the tap, while the log is still where it will be cut.
  const bool even = std::abs(log_->x() - windowWidth() / 2) < 15;
  tap(windowCentre());
  expectResult();
  EXPECT_EQ(timesHeard("Card_send"), 2);
  // The first cut gave 1 point. The second never lands, so it adds nothing if lopsided, and if
  // even just one of its two points.
  EXPECT_EQ(score(), even ? 2 : 1);
}

TEST(AirshipCutTest, PartsWeighByTheirLengthWithinLimits) {
  const struct {
    float barLeft, left, right;
    bool balanced;
  } cases[] = {{170, 60, 60, true},
               {185, 54, 60, false},
               {310, 20, 60, false},
               {340, 0, 60, false},
               {0, 60, 0, false}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.barLeft);
    // The log is 300 long and the saw is at 320. From 185 the left part is 135 long and weighs 0.4
    // * 135 = 54, while the right one would weigh 66 and is held at 60. A stub of 10 is raised to
    // 20, and only a missing part weighs 0.
    const Cut cut = cuttingBox(expected.barLeft, 300, 320);
    EXPECT_FLOAT_EQ(cut.weightOf(cut.left), expected.left);
    EXPECT_FLOAT_EQ(cut.weightOf(cut.right), expected.right);
    EXPECT_EQ(cut.balanced(), expected.balanced);
  }
}

}  // namespace
}  // namespace mv::airship

/*
 * Plays the floor runner by jumping at fixed distances from the cacti, and checks scoring, jumps,
 * the change of rooms and the continue. start() must come first, as it finds the runner.
 * runUntil() then calls jumpWhenDue() on each step and fails on a crash, while a plain wait lets
 * him run into the next cactus.
 */
#include "games/action/floor_runner/FloorsLayer.h"
#include "tests/support/GameTest.h"

namespace mv::floor_runner {
namespace {

class FloorRunnerTest : public GameTest {
 protected:
  void start() {
    begin("Floors");
    runner = findAll<FloorsRole>().back();
  }

  std::vector<FloorsRole*> standingCacti() {
    std::vector<FloorsRole*> cacti = findAll<FloorsRole>();
    // The runner and the cacti share a type; a standing cactus is told by being flipped upside
    // down.
    std::erase_if(cacti, [](FloorsRole* role) { return !role->flippedY(); });
    return cacti;
  }
  bool crashed() { return findPicture("Tanhao"); }

  // Hops over one cactus and leaps over a row, so as to be highest above the middle.
  void jumpWhenDue() {
    const std::vector<FloorsRole*> cacti = standingCacti();
    if (cacti.empty()) return;
    // Positive while the cacti are still in front, whichever way he runs. With the runner at 100
    // and cacti from 240 to 296, the middle is 268 and `ahead` is 168, the moment for the long
    // leap.
    const float ahead =
        ((cacti.front()->x() + cacti.back()->x()) / 2 - runner->x()) * (runner->flippedX() ? -1 : 1);
    const bool row = cacti.size() > 1;
    if (std::abs(ahead - (row ? 168 : 84)) > 4) return;
    row ? hold(windowCentre(), 0.55f) : tap(windowCentre());
  }

  void runUntil(const Condition& goal) {
    ASSERT_TRUE(playUntil([&] { return crashed() || goal(); }, [&] { jumpWhenDue(); }, 300));
    ASSERT_FALSE(crashed());
  }

  // Starts the run, and leaves him at the edge of a room.
  void enterSecondRoom() {
    start();
    tap(windowCentre());
    runUntil([&] { return heard("Cactus_score"); });
    // The sounds counted by the tests start from none in the new room.
    forgetLogs();
  }

  FloorsRole* runner = nullptr;
};

TEST_F(FloorRunnerTest, ARunClearsEveryPatternGoesOnAfterAContinueAndEndsWithItsScoreSaved) {
  start();
  review("floors-start");
  const float topFloor = runner->y();
  tap(windowCentre());
  EXPECT_EQ(runner->y(), topFloor) << "the first touch is no jump";
  runUntil([&] { return score() > 40 && heard("Stars") && watermelonsWon() > 0; });
  runUntil([&] { return standingCacti().size() > 2 && runner->vy != 0; });
  review("floors-middle");
  // A cactus is worth one point and a star two.
  EXPECT_EQ(score(), timesHeard("Cactus_score") + 2 * timesHeard("Stars"));

  ASSERT_TRUE(waitUntil([&] { return crashed(); }, 30));
  seconds(0.7f);
  review("floors-crash");
  const Vec2 crashSite = runner->position();
  acceptContinue();
  ASSERT_TRUE(waitUntil([&] { return runner->position() != crashSite; }));
  // He goes on from where he crashed, not from the start of the room.
  EXPECT_LT(runner->position().distanceTo(crashSite), 16);
  EXPECT_TRUE(standingCacti().empty());
  const int before = score();
  runUntil([&] { return score() > before + 3; });

  ASSERT_TRUE(waitUntil([&] { return crashed(); }, 30));
  expectResult();
  seconds(3);
  review("floors-end");
}

TEST_F(FloorRunnerTest, OnlyALongPressAllowsASecondJumpInTheAir) {
  for (const auto& [pressTime, jumps] : {std::pair{0.1f, 1}, {0.55f, 2}}) {
    launch();
    enterSecondRoom();
    // Standing still, he cannot reach a cactus or leave the room, so he comes down on the same
    // ground.
    runner->vx = 0;
    const float ground = runner->y();
    hold(windowCentre(), pressTime);
    ASSERT_GT(runner->y(), ground);
    tap(windowCentre());
    EXPECT_EQ(timesHeard("Basketball_Shoot"), jumps) << pressTime;
    ASSERT_TRUE(waitUntil([&] { return runner->y() == ground; }));
    EXPECT_EQ(timesHeard("touchdown"), 1);
  }
}

TEST_F(FloorRunnerTest, LeavingARoomInMidJumpHeRunsOnInAnotherWithoutALanding) {
  enterSecondRoom();
  const float ground = runner->y();
  // Waits until he is almost out on the left, so that the press below has him in the air as the
  // room changes.
  runUntil([&] { return runner->x() < -20; });
  forgetLogs();
  fingerDown(windowCentre());
  ASSERT_TRUE(waitUntil([&] { return heard("Cactus_score"); }));
  EXPECT_GT(std::abs(runner->y() - ground), 200);
  // Another picture within eight steps shows that he is running again, and not stuck in the pose
  // of the jump.
  const std::string frame = runner->picture();
  steps(8);
  EXPECT_NE(runner->picture(), frame);
  EXPECT_FALSE(heard("touchdown"));
}

}  // namespace
}  // namespace mv::floor_runner

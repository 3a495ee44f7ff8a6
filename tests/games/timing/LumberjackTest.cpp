/*
 * Reads the branches off the scene and taps the side they leave free, to check the score, the time
 * bar, a hit with its continue, and the slide of the trunk. trunk() orders the pieces from the
 * bottom, branchAt() turns a piece's branch into a side, and the chop helpers decide from levels 0
 * and 1. Both levels matter because a chop takes away the bottom piece and brings the next one
 * down beside the player.
 */
#include "games/timing/lumberjack/TimberManLayer.h"
#include "shell/play/LayerFinished.h"
#include "shell/score_bar/TimeBar.h"
#include "tests/support/GameTest.h"

namespace mv::lumberjack {
namespace {

using enum TreeBranchDirection;

class LumberjackTest : public GameTest {
 protected:
  // Long enough for the trunk to come to rest; a tap during the slide is ignored, so chopping
  // faster would lose chops.
  static constexpr int kStepsBetweenTaps = 6;

  // The pieces still in the trunk, from the bottom.
  std::vector<Node*> trunk() {
    std::vector<Node*> bodies = findPictures("Cactus_2");
    // A piece whose parent has moved off x = 0 has been knocked out of the trunk.
    std::erase_if(bodies, [](Node* body) { return body->parent()->x() != 0; });
    std::ranges::sort(bodies, {}, [](Node* body) { return body->worldPosition().y; });
    return bodies;
  }

  TreeBranchDirection branchAt(int level) {
    const Node* branch = trunk()[level]->parent()->child("branch");
    if (!branch->visible()) return None;
    return branch->worldPosition().x < windowCentre().x ? Left : Right;
  }

  void tapSide(TreeBranchDirection side) { tap(windowCentre() + Vec2(signOf(side) * 200, 0)); }
  void chopFrom(TreeBranchDirection side) {
    tapSide(side);
    steps(kStepsBetweenTaps);
  }
  void chopSafely(int count = 1) {
    // Looks again before each chop, as the trunk has moved down. This works as long as the two
    // lowest pieces do not carry branches on opposite sides.
    for (int i = 0; i < count; ++i) chopFrom(branchAt(0) == Left || branchAt(1) == Left ? Right : Left);
  }
  void chopUntilBranchAt(int level) {
    // Stops when this level has a branch and the other one has none. 1 - level swaps 0 and 1, so
    // no other level may be passed.
    for (int i = 0; i < 50 && (branchAt(level) == None || branchAt(1 - level) != None); ++i) chopSafely();
  }

  float secondsOnTheBar() {
    constexpr float kPixelsPerSecond = 6;
    return find<TimeBar>()->fill()->width() / kPixelsPerSecond;
  }
};

TEST_F(LumberjackTest, ARunGoesOnAfterAContinueAndEndsWithItsScoreSaved) {
  begin("Timberman");
  review("lumberjack-start");
  chopSafely(100);
  EXPECT_EQ(score(), 100);
  // That is 30 - 15 + 9.9 = 24.9 seconds.
  EXPECT_NEAR(secondsOnTheBar(), 30 - 100 * 0.15 + 99 * 0.1, 0.1);
  EXPECT_GT(watermelonsWon(), 0);
  EXPECT_EQ(findAll<TreeNode>().size(), trunk().size() + 10);

  chopUntilBranchAt(1);
  const int before = score();
  // The bottom piece is bare, so the chop still counts, and then the branch above comes down on
  // him.
  tapSide(branchAt(1));
  seconds(0.6f);
  review("lumberjack-hit");
  EXPECT_EQ(score(), before + 1);
  acceptContinue();
  EXPECT_EQ(branchAt(0), None);
  EXPECT_NEAR(secondsOnTheBar(), 30, 0.5);
  seconds(0.6f);
  chopSafely(10);
  EXPECT_EQ(score(), before + 11);
  tapSide(branchAt(0) == Left || branchAt(1) == Left ? Right : Left);
  review("lumberjack-middle");

  // Without further chops a bar of about 30 seconds must run out in this time.
  ASSERT_TRUE(waitFor<LayerFinished>(31));
  expectResult();
  seconds(3);
  review("lumberjack-end");
}

TEST_F(LumberjackTest, SteppingIntoABranchScoresNothingAndAShortRunGetsNoContinue) {
  begin("Timberman");
  chopUntilBranchAt(0);
  const int before = score();
  ASSERT_LT(before, 10);
  chopFrom(branchAt(0));
  chopSafely();
  EXPECT_EQ(score(), before);
  ASSERT_TRUE(waitUntil([&] { return runHasEnded(); }, 1.1f));
  EXPECT_FALSE(continueIsOffered());
  expectResult();
}

TEST_F(LumberjackTest, TheTrunkSlidesDownInOnePieceAndATapMeanwhileIsIgnored) {
  begin("Timberman");
  fingerDown(windowCentre());
  // A second finger presses while the trunk is still sliding; the score of 1 below shows that it
  // did not chop.
  fingerDown(windowCentre(), 1);
  for (int step = 0; step < kStepsBetweenTaps; ++step) {
    const std::vector<Node*> bodies = trunk();
    EXPECT_NEAR(bodies[0]->worldBox().top(), bodies[1]->worldBox().bottom(), 0.01);
    steps(1);
  }
  EXPECT_EQ(score(), 1);
  EXPECT_NEAR(trunk()[0]->worldBox().bottom(), findPicture("Cactus_1")->worldBox().top(), 0.01);
}

}  // namespace
}  // namespace mv::lumberjack

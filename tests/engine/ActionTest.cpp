/*
 * Runs actions on a node at sixty steps a second and compares the node with values worked out by
 * hand. Once started by run, an action advances with the stage's steps, and several may work on
 * one node at the same time. Relative actions add their share to whatever the node holds, while
 * moveTo aims at a fixed point. Many checks ask for exact equality, because an action has to end
 * on its value and not merely near it.
 */
#include <cmath>

#include "engine/action/Actions.h"
#include "tests/support/StageTest.h"

namespace mv {
namespace {

using testing::ElementsAre;

class ActionTest : public StageTest {
 protected:
  // Takes no time itself, so the moment its word appears shows when the actions before it were
  // over.
  Action note(const char* word) {
    return call([this, word] { notes.push_back(word); });
  }

  Node* node = scene().addChild(make<Node>());
  std::vector<std::string> notes;
};

TEST_F(ActionTest, OverlappingMovesAndOutsideWritesAddUpAndLandExactly) {
  node->setPosition({80, 1704});
  for (int row = 0; row < 7; ++row) {
    node->run(easeSineOut(moveBy(0.13f, {0, -284})));
    node->run(jumpBy(0.31f, {7, 0}, 33));
    // A move lasts about eight steps and a new one starts after one to three, so several overlap.
    steps(1 + row % 3);
  }
  node->shift({160, 6 * 284});
  seconds(1);
  // Across, seven jumps of 7 make 49 and the shift adds 160. Upwards, seven moves take 7 * 284
  // away, the shift gives 6 * 284 back, and the jumps end at height zero.
  EXPECT_EQ(node->position(), Vec2(80 + 49 + 160, 1704 - 284));
}

TEST_F(ActionTest, ALaterMoveToAPointTakesOverFromAnEarlierOne) {
  node->run(moveTo(1, {500, 0}));
  steps(10);
  // This one is over after 12 steps, when the earlier move still has 38 to go; those must not drag
  // the node away again.
  node->run(moveTo(0.2f, {0.1f, 70.3f}));
  seconds(1);
  EXPECT_EQ(node->position(), Vec2(0.1f, 70.3f));
}

TEST_F(ActionTest, AnActionStartedByATouchChangesNothingUntilTheNextStepAndTakesItsExactTime) {
  node->listen({.began = [&](const Touch&) {
    // What run returns converts to true, so the listener also claims the touch.
    return node->run(sequence(moveBy(0.1f, {60, 0}), note("done")));
  }});
  touch(TouchPhase::Began, {});
  EXPECT_EQ(node->x(), 0);
  steps(5);
  // 0.1 seconds are six steps, so five of them cover 50 of the 60.
  EXPECT_EQ(node->x(), 50);
  EXPECT_TRUE(notes.empty());
  steps(1);
  EXPECT_THAT(notes, ElementsAre("done"));
  EXPECT_EQ(node->actionCount(), 0);
}

TEST_F(ActionTest, AGroupLastsAsLongAsItsLongestMemberAndRepeatsLoseNoTime) {
  node->run(sequence(together(moveBy(0.1f, {10, 0}), fadeOut(0.5f), note("first")), note("last")));
  // One turn takes 4.2 steps, and the remainder must carry over into the next. Over the ten
  // seconds that gives 1000 degrees; if each turn were rounded up to five steps, it would be 120 *
  // 7 = 840.
  node->run(forever(rotateBy(0.07f, 7)));
  steps(29);
  EXPECT_THAT(notes, ElementsAre("first"));
  steps(1);
  EXPECT_THAT(notes, ElementsAre("first", "last"));
  EXPECT_EQ(node->opacity(), 0);
  seconds(9.5f);
  EXPECT_NEAR(node->rotation(), 1000, 0.01);
}

TEST_F(ActionTest, EasesFollowTheirCurvesAndNest) {
  using Wrap = Action (*)(Action);
  // The values are each curve at t = 0.5, for instance 0.5 cubed = 0.125 for easeIn(3). In the
  // nested case the outer ease bends the time first: easeBackOut gives about 1.088, and easeQuadIn
  // squares that to 1.183.
  const struct {
    Wrap wrap;
    double halfway;
  } cases[] = {
      {[](Action a) { return easeIn(3, a); }, 0.125},
      {[](Action a) { return easeOut(2, a); }, std::sqrt(0.5)},
      {easeSineIn, 1 - std::sqrt(0.5)},
      {easeSineOut, std::sqrt(0.5)},
      {easeQuadIn, 0.25},
      {easeQuadOut, 0.75},
      {easeExpoOut, 1 - 1 / 32.},
      {easeBackIn, 0.25 * (2.70158 * 0.5 - 1.70158)},
      {easeBackOut, 1 + 0.25 * (1.70158 - 2.70158 * 0.5)},
      {[](Action a) { return easeBackOut(easeQuadIn(a)); },
       std::pow(1 + 0.25 * (1.70158 - 2.70158 * 0.5), 2)},
  };
  for (const auto& [wrap, halfway] : cases) {
    node->setPosition({});
    node->run(wrap(moveBy(1, {1000, 0})));
    seconds(0.5f);
    EXPECT_NEAR(node->x(), 1000 * halfway, 0.5) << halfway;
    seconds(0.5f);
    EXPECT_EQ(node->x(), 1000);
  }
}

TEST_F(ActionTest, FadesAndTintsStartFromWhereTheNodeIsAndAJumpIsAParabola) {
  node->setOpacity(100);
  node->setColor({255, 0, 255});
  node->run(fadeIn(1));
  node->run(tintTo(1, {255, 255, 0}));
  node->run(jumpBy(1, {100, 0}, 50));
  seconds(0.25f);
  // The height is 4 * 50 * t * (1 - t), which is 37.5 at a quarter of the time and 50 at half.
  EXPECT_NEAR(node->y(), 50 * 0.75, 0.5);
  seconds(0.25f);
  EXPECT_NEAR(node->opacity(), 100 + 155 / 2, 1);
  EXPECT_NEAR(node->color().g, 128, 1);
  EXPECT_NEAR(node->color().b, 128, 1);
  EXPECT_NEAR(node->position().x, 50, 0.01);
  EXPECT_NEAR(node->position().y, 50, 0.01);
  seconds(0.5f);
  EXPECT_EQ(node->position(), Vec2(100, 0));
}

TEST_F(ActionTest, ZeroDurationsAreDoneInOneStepAndOneActionServesTwoNodes) {
  const Action instant = sequence(moveBy(0, {10, 0}), fadeTo(0, 20), rotateBy(0, 30), delay(0), note("done"));
  Node* other = scene().addChild(make<Node>());
  node->run(instant);
  other->run(instant);
  steps(1);
  for (const Node* each : {node, other}) {
    EXPECT_EQ(each->x(), 10);
    EXPECT_EQ(each->opacity(), 20);
    EXPECT_EQ(each->rotation(), 30);
  }
  EXPECT_THAT(notes, ElementsAre("done", "done"));
}

TEST_F(ActionTest, AnOvershootingEaseDoesNotEndItsSequenceEarly) {
  node->run(easeBackOut(sequence(moveBy(0.5f, {50, 0}), moveBy(0.5f, {50, 0}))));
  seconds(0.6f);
  // At 0.6 the curve stands at about 1.099, past the end of the sequence. The last move has to run
  // on beyond its goal, to about 110, and come back to 100.
  EXPECT_GT(node->x(), 105);
  seconds(0.4f);
  EXPECT_EQ(node->x(), 100);
}

TEST_F(ActionTest, AReversedSequenceUndoesIt) {
  const Action there =
      sequence(easeQuadIn(moveBy(0.2f, {30, 40})), together(scaleBy(0.1f, 2), rotateBy(0.2f, 90)));
  // One way takes 0.4 seconds, so two rounds there and back need 1.6 of the 2 seconds.
  node->run(repeat(2, sequence(there, there.reversed())));
  seconds(2);
  EXPECT_EQ(node->box(), Rect());
  EXPECT_EQ(node->scaleX(), 1);
  EXPECT_EQ(node->rotation(), 0);
}

TEST_F(ActionTest, ACallbackThatStopsItsOwnSequenceStillGetsTheInstantsBehindItButNoMore) {
  // Keeps the node alive after removeSelf has taken it out of the scene, for the check at the end.
  const Ref<Node> kept = node;
  node->run(forever(
      sequence(delay(0.01f), removeSelf(), note("after removal"), moveBy(1, {60, 0}), note("never"))));
  seconds(2);
  EXPECT_THAT(notes, ElementsAre("after removal"));
  EXPECT_EQ(kept->x(), 0);
}

TEST_F(ActionTest, BlinksRestoreVisibilityWhenTheyOverlapOrAreStopped) {
  node->run(blink(0.5f, 3));
  steps(2);
  // The second blink must begin while the first has the node hidden, otherwise it could not
  // mistake hidden for the state to restore.
  ASSERT_FALSE(node->visible());
  node->run(blink(0.5f, 3));
  seconds(1);
  EXPECT_TRUE(node->visible());

  node->run(sequence(blink(1, 2), hide()), 5);
  steps(2);
  // Stops the sequence in the middle of the blink: the node is shown again, and the hide behind it
  // must not run.
  node->stopAction(5);
  EXPECT_TRUE(node->visible());
}

TEST_F(ActionTest, TheRateAndTheTimeScaleBothApplyWhileAnActionRuns) {
  const Ref<RunningAction> moving = node->run(moveBy(10, {600, 0}));
  seconds(1);
  moving->setRate(4);
  stage().setTimeScale(0.5f);
  seconds(1);
  // 60 units in the first second, then 4 * 0.5 = 2 times that speed in the next.
  EXPECT_EQ(node->x(), 60 + 120);
}

TEST_F(ActionTest, ASplinePassesThroughItsPoints) {
  // A place far from the curve, to show that the spline goes by its own points and not by where
  // the node was.
  node->setPosition({999, 999});
  node->run(splineThrough(1, {{0, 0}, {100, 50}, {0, 200}}));
  seconds(0.5f);
  EXPECT_EQ(node->position(), Vec2(100, 50));
  seconds(0.5f);
  EXPECT_EQ(node->position(), Vec2(0, 200));
}

}  // namespace
}  // namespace mv

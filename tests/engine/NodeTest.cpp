/*
 * Pins down how nodes live on the stage: the order of work within a step, timers, actions, pauses,
 * removal, scene changes and geometry. The fixture puts a Probe on the scene, and callbacks made
 * by note() write words into a shared list, whose order the tests compare. Nothing runs until a
 * test moves time with steps(), seconds() or tap(). A step is a sixtieth of a second, so a move of
 * 60 units in one second covers one unit a step.
 */
#include <map>

#include "engine/action/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/time/Scheduler.h"
#include "tests/support/StageTest.h"

namespace mv {
namespace {

using testing::ElementsAre;

// Passes the node's virtual hooks on to functions that a test can set. onCleanup may stay empty,
// but onUpdate is called without a check, so it must be set before startUpdates().
class Probe : public Node {
 public:
  std::function<void()> onUpdate;
  std::function<void()> onCleanup;
  float lastDt = 0;

 private:
  void update(float dt) override {
    lastDt = dt;
    onUpdate();
  }
  void cleanup() override {
    if (onCleanup) onCleanup();
  }
};

class NodeTest : public StageTest {
 protected:
  // Keeps the pointer and not a copy of the word, so pass string literals. The list is reached
  // through the fixture when the callback runs.
  std::function<void()> note(const char* word) {
    return [this, word] { notes.push_back(word); };
  }

  Probe* node = scene().addChild(make<Probe>());
  std::vector<std::string> notes;
};

TEST_F(NodeTest, AStepRunsInputQueuedWorkActionsUpdatesAndTimersInThatOrder) {
  // Set up almost in the reverse of the expected order, so the result can't come from the order of
  // registration.
  node->every(0, "timer", note("timer"));
  node->onUpdate = note("update");
  node->startUpdates();
  node->run(call(note("action")));
  stage().nextStep(note("queued"));
  node->listenToTilt([&](Vec2) { notes.push_back("input"); });
  steps(1);
  EXPECT_THAT(notes, ElementsAre("input", "queued", "action", "update", "timer"));
}

TEST_F(NodeTest, ANodeMayRemoveItselfInsideAnyCallback) {
  using Arrange = std::function<void(Probe&, std::function<void()>)>;
  // Each way hooks "leave" to a different kind of callback. Some would call it again on a later
  // step or tap if removal did not cut them off.
  const Arrange ways[] = {
      [](Probe& probe, auto leave) { probe.run(forever(call(leave))); },
      [](Probe& probe, auto leave) { probe.every(0, "tick", leave); },
      [](Probe& probe, auto leave) { probe.onUpdate = leave, probe.startUpdates(); },
      [](Probe& probe, auto leave) { probe.listenToTilt([leave](Vec2) { leave(); }); },
      [](Probe& probe, auto leave) {
        probe.listen({.began = [leave](const Touch&) { return leave(), true; }});
      },
      [](Probe& probe, auto leave) { probe.listen({.ended = [leave](const Touch&) { leave(); }}); },
      [](Probe& probe, auto leave) {
        probe.listenToAllTouches({.ended = [leave](std::span<const Touch>) { leave(); }});
      },
      [](Probe& probe, auto leave) { probe.after(0, "once", leave); },
      [](Probe&, auto leave) { stage().nextStep(leave); },
  };
  for (const Arrange& arrange : ways) {
    const int nodesBefore = Node::aliveCount();
    int calls = 0;
    Probe* probe = scene().addChild(make<Probe>());
    // A child with a timer of its own shows that removal reaches the whole subtree: its task must
    // leave the scheduler and its memory must be freed too.
    probe->addChild(make<Node>())->every(5, "child", [] {});
    // Reads the probe after removing it, so the node has to outlive the callback that is running.
    // With one child still attached, each call adds 1, and a total of 1 means exactly one call.
    arrange(*probe, [&calls, probe] {
      probe->removeFromParent();
      calls += probe->childCount();
    });
    tap({});
    tap({});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Node::aliveCount(), nodesBefore);
    EXPECT_EQ(stage().scheduler().taskCount(), 0);
  }
}

TEST_F(NodeTest, TimersFireAfterTheirIntervalRepeatOnceMoreThanTheCountAndNeverDouble) {
  std::vector<float> elapsed;
  const auto record = [&](float time) { elapsed.push_back(time); };
  // A count of 2 means two repeats after the first firing, three in all. The interval is 6 steps.
  // Setting "beat" again after 3 steps starts it afresh, so 5 more steps bring nothing, though 8
  // have passed in all. Two timers side by side would have recorded six times.
  node->every(0.1f, "beat", record, 2);
  steps(3);
  node->every(0.1f, "beat", record, 2);
  steps(5);
  EXPECT_TRUE(elapsed.empty());
  seconds(2);
  EXPECT_THAT(elapsed, ElementsAre(0.1f, 0.1f, 0.1f));
}

TEST_F(NodeTest, ATimerMayBeCancelledAndAnotherAddedInsideItsCallback) {
  // The callback stops its own timer and adds another while the scheduler is running it. "second"
  // with a count of 1 fires twice, and all is over after about 0.3 seconds.
  node->every(0.1f, "first", [&] {
    notes.push_back("first");
    node->stopTimer("first");
    node->every(0.1f, "second", note("second"), 1);
  });
  seconds(1);
  EXPECT_THAT(notes, ElementsAre("first", "second", "second"));
}

TEST_F(NodeTest, StoppingAllActionsTimersOrListenersLeavesTheOtherKindsAndTheChildrenAlone) {
  Node* child = node->addChild(make<Node>());
  std::map<const Node*, int> ticks;
  std::map<const Node*, int> touches;
  // The cast gives both entries the type Node*, without which the type of the braced list can't be
  // deduced.
  for (Node* each : {static_cast<Node*>(node), child}) {
    each->run(moveBy(0.5f, {60, 0}));
    each->every(0.3f, "tick", [&ticks, each] { ++ticks[each]; });
    // Returning false leaves the touch unclaimed, so one listener does not keep it from the other.
    each->listen({.began = [&touches, each](const Touch&) { return ++touches[each], false; }});
  }
  node->stopAllActions();
  seconds(1);
  EXPECT_EQ(node->x(), 0);
  EXPECT_EQ(child->x(), 60);
  // A 0.3 second timer fires at 0.3, 0.6 and 0.9. The child's goes on to 6 within two seconds,
  // while the node's stays at 3 once stopped.
  EXPECT_EQ(ticks[node], 3);

  node->stopAllTimers();
  node->run(moveBy(0.5f, {60, 0}));
  seconds(1);
  EXPECT_EQ(node->x(), 60);
  EXPECT_EQ(ticks[node], 3);
  EXPECT_EQ(ticks[child], 6);

  node->stopListening();
  tap({});
  EXPECT_EQ(touches[node], 0);
  EXPECT_EQ(touches[child], 1);
}

TEST_F(NodeTest, APauseHoldsOnlyWhatWasRunningAndEachPauserLiftsOnlyItsOwn) {
  Node* child = node->addChild(make<Node>());
  child->run(moveBy(1, {60, 0}));
  node->run(moveBy(1, {60, 0}));
  node->pause();
  // Started after the pause, so it is not held: y moves while x stays. The child isn't held
  // either.
  node->run(moveBy(1, {0, 60}));
  steps(10);
  EXPECT_EQ(node->position(), Vec2(0, 10));
  EXPECT_EQ(child->x(), 10);

  node->pause(PausedBy::PauseWindow);
  steps(10);
  // Lifts the second pause alone. The y move goes on from 10 to 20, but the x move still waits for
  // the default pauser.
  node->resume(PausedBy::PauseWindow);
  steps(10);
  EXPECT_EQ(node->position(), Vec2(0, 20));
}

TEST_F(NodeTest, WhatIsSetUpOutsideASceneStartsOnEnteringAndTheOldSceneIsCleanedUpAtTheEndOfTheStep) {
  node->onCleanup = note("old cleaned up");
  // The Ref owns the node while it has no parent. Its action waits through three steps, because
  // the node isn't in a scene yet.
  const Ref<Node> newcomer = make<Node>();
  newcomer->run(call(note("new runs")));
  steps(3);
  stage().showScene(Scene::holding(newcomer));
  EXPECT_TRUE(notes.empty());
  steps(2);
  EXPECT_THAT(notes, ElementsAre("old cleaned up", "new runs"));
}

TEST_F(NodeTest, TouchesAreOffWhileASceneMovesIn) {
  Node* next = make<Node>();
  next->listen({.ended = [&](const Touch&) { notes.push_back("tap"); }});
  stage().showScene(Scene::holding(next), Transition::MoveInFromRight);
  steps(1);
  // Comes while the scene is still sliding in, so it must be lost. Half a second later the scene
  // rests at the origin and the same tap counts.
  tap({});
  seconds(0.5f);
  tap({});
  EXPECT_THAT(notes, ElementsAre("tap"));
  EXPECT_EQ(scene().position(), Vec2());
}

TEST_F(NodeTest, TheTimeScaleSlowsUpdatesTimersAndActionsAlike) {
  stage().setTimeScale(0.5f);
  std::vector<float> elapsed;
  int beats = 0;
  node->every(0, "each step", [&](float time) { elapsed.push_back(time); });
  node->every(0.1f, "beat", [&] { ++beats; });
  node->onUpdate = [] {};
  node->startUpdates();
  node->run(moveBy(1, {60, 0}));
  // One second at half speed is 0.5 seconds to the nodes: five beats of 0.1, and 30 of the 60
  // units.
  seconds(1);
  EXPECT_FLOAT_EQ(node->lastDt, kStepSeconds / 2);
  EXPECT_FLOAT_EQ(elapsed.back(), kStepSeconds / 2);
  EXPECT_EQ(beats, 5);
  EXPECT_FLOAT_EQ(node->x(), 30);
}

TEST_F(NodeTest, ChildrenComeInZThenInsertionOrderAndTagsFindTheFirstDirectOne) {
  // The arguments after the node are z and tag. Two children share tag 7 and two share z 2, to
  // show which one wins.
  Node* behind = node->addChild(make<Node>(), -1, 7);
  Node* later = node->addChild(make<Node>(), 2, 7);
  Node* earlier = node->addChild(make<Node>(), 1);
  Node* alsoTwo = node->addChild(make<Node>(), 2);
  earlier->addChild(make<Node>(), 0, 8);
  std::vector<Node*> order;
  for (int index = 0; index < node->childCount(); ++index) order.push_back(node->childAt(index));
  EXPECT_THAT(order, ElementsAre(behind, earlier, later, alsoTwo));
  EXPECT_EQ(node->child(7), behind);
  EXPECT_EQ(node->child(8), nullptr) << "a grandchild";
  later->setName("twin");
  alsoTwo->setName("twin");
  EXPECT_EQ(node->child("twin"), later);
  EXPECT_NE(alsoTwo->tag(), 0);
  // No child has tag 9, so this must change nothing.
  node->removeChild(9);
  EXPECT_EQ(node->childCount(), 4);
}

TEST_F(NodeTest, ALayerFillsTheWindowFromItsLowerLeftAndTurnsAboutItsCentre) {
  Layer* layer = scene().addChildAt(make<Layer>(), {10, 0});
  EXPECT_EQ(layer->size(), windowSize());
  EXPECT_EQ(make<Node>()->size(), Size());
  layer->setScale(0.5f);
  layer->setRotation(180);
  // The centre is at (330, 568). The lower left lies (-320, -568) from it, which halved and turned
  // half round is (160, 284), giving (490, 852).
  EXPECT_LT(layer->localToWorld({0, 0}).distanceTo({10 + 480, 852}), 0.01);
  EXPECT_LT(layer->localToWorld(windowCentre()).distanceTo({10 + 320, 568}), 0.01);
}

TEST_F(NodeTest, RotationIsNeverFoldedIntoOneTurn) {
  // Two turns and 50 degrees must not come out as -50.
  node->run(rotateBy(0.5f, -770));
  seconds(1);
  EXPECT_FLOAT_EQ(node->rotation(), -770);
}

TEST_F(NodeTest, BoxesFollowClockwiseRotationAndStayUprightUnderANegativeScale) {
  node->setPosition({100, 100});
  node->setSize({40, 10});
  node->setScaleX(-1);
  // Mirrored about x = 100 the node covers 60 to 100, and the box still has a positive width.
  EXPECT_EQ(node->box(), Rect(60, 100, 40, 10));
  node->setScaleX(1);
  node->setRotation(90);
  // Positive rotation is clockwise, so the right end swings down from (140, 100) to (100, 60).
  EXPECT_LT(node->localToWorld({40, 0}).distanceTo({100, 60}), 0.001);

  Layer* layer = scene().addChild(make<Layer>());
  layer->setScale(2);
  EXPECT_EQ(layer->localToWorld(windowCentre()), windowCentre());
}

}  // namespace
}  // namespace mv

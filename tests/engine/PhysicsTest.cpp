/*
 * Checks the physics scene through bodies attached to plain nodes: contacts and masks, forces,
 * queries, and how a body and its node follow each other. The fixture shows a scene with gravity
 * 4000 downwards and counts the contacts that begin and end, while onContact gives the handler's
 * answer. place() adds a node with a body at a point. Tests then step the stage and read the
 * node's position or the body's velocity.
 */
#include "engine/physics/PhysicsScene.h"

#include <limits>
#include <numbers>

#include "engine/base/Log.h"
#include "tests/support/StageTest.h"

namespace mv {
namespace {

using testing::ElementsAre;

class PhysicsTest : public StageTest {
 protected:
  PhysicsTest() {
    stage().showScene(make<PhysicsScene>(Vec2(0, -4000)));
    // The new scene has to be the current one before scene() is handed to listenToContacts().
    steps(1);
    // The count goes up before the handler answers, so a refused contact is counted as well.
    listenToContacts(scene(),
                     {.began = [this](const Contact& contact) { return ++began, onContact(contact); },
                      .ended = [this](const Contact&) { ++ended; }});
  }

  static Body* place(Shape shape, Vec2 position, Masks masks = {}, int tag = 0) {
    return attachBody(*scene().addChildAt(make<Node>(), position), std::move(shape), masks, tag);
  }

  std::function<bool(const Contact&)> onContact = [](const Contact&) { return true; };
  int began = 0;
  int ended = 0;
};

// The second mask figure decides reporting and the third decides collision. {1, 1, 2} is reported
// but falls through. {1, 2, 1} is stopped unreported, and the handler's refusal has no effect
// because it isn't asked. With {1, 1, 1} a refusal lets the ball through.
TEST_F(PhysicsTest, ReportingAndCollidingAreDecidedApart) {
  const struct {
    Masks masks;
    bool handlerAgrees, reported, stopped;
  } cases[] = {
      {{}, true, false, true},         {{1, 1, 2}, true, true, false},  {{1, 1, 1}, true, true, true},
      {{1, 1, 1}, false, true, false}, {{1, 2, 1}, false, false, true},
  };
  for (const auto& c : cases) {
    began = 0;
    onContact = [&](const Contact&) { return c.handlerAgrees; };
    // The box's top is at y = 0. A stopped ball rests above it, and one that passes is far below
    // after a second.
    place(Shape::box({400, 100}), {0, -50}, c.masks)->dynamic = false;
    Body* ball = place(Shape::circle(20, {}), {0, 60}, c.masks);
    seconds(1);
    EXPECT_EQ(began > 0, c.reported);
    EXPECT_EQ(ball->node()->y() > 0, c.stopped);
    scene().removeAllChildren();
  }
}

TEST_F(PhysicsTest, AHollowEdgeBoxIsOneContactEvenForABallThatShrinksOnItsWayThrough) {
  place(Shape::edgeBox({10, 13}), {0, 0}, {1, 1, 0});
  Node* ball = place(Shape::circle(50, {}), {0, 70}, {1, 1, 0})->node();
  // Within 60 steps the radius falls from 50 to about 27 (0.99 to the power 60 is about 0.55). The
  // changing shape and the four separate edges must not split the contact into several.
  ball->every(0, "shrink", [ball] { ball->setScale(ball->scaleX() * 0.99f); });
  seconds(1);
  EXPECT_EQ(began, 1);
  EXPECT_EQ(ended, 1);
}

TEST_F(PhysicsTest, APickUpRemovedByTheHandlerIsReportedOnce) {
  place(Shape::edgeBox({40, 40}), {0, 0}, {2, 1, 0}, 7);
  // Both balls lie across an edge of the box, left and right, so they touch it at the same time.
  // The first report removes the box, after which neither the second touch nor an end may be
  // reported.
  for (float x : {-20, 20}) place(Shape::circle(9), {x, 0}, {1, 2, 0});
  onContact = [](const Contact& contact) { return contact.withTag(7)->node()->removeFromParent(), true; };
  steps(5);
  EXPECT_EQ(began, 1);
  EXPECT_EQ(ended, 0);
}

TEST_F(PhysicsTest, DampingCountsPerSecond) {
  Body* ball = place(Shape::circle(20, {}), {});
  ball->velocity = {0, 3800};
  ball->linearDamping = 2.1f;
  while (ball->velocity.y > 0) steps(1);
  // With speed v, damping c and gravity g the top is v/c - g/c² * ln(1 + cv/g), about 1810 - 995 =
  // 815. Without damping it would be 1805.
  EXPECT_NEAR(ball->node()->y(), 815, 30);
}

TEST_F(PhysicsTest, ABodySitsAtTheContentCentreAndFollowsScaledMovingAncestors) {
  Node* carrier = scene().addChild(make<Node>());
  Node* node = carrier->addChild(make<Node>());
  node->setSize({100, 100});
  // The polygon lies 50 to each side of the content centre (50, 50). Under the carrier's half
  // scale at x = 200 it covers 200 to 250 and 0 to 50 in the world.
  Body* body = attachBody(*node, Shape::polygon({{-50, -50}, {-50, 50}, {50, 50}, {50, -50}}));
  carrier->setScale(0.5f);
  carrier->setPosition({200, 0});

  PhysicsWorld& world = worldOf(*node);
  // No step has run since the carrier changed, so the queries themselves must see the new place.
  EXPECT_THAT(world.bodiesAt({245, 45}), ElementsAre(body));
  EXPECT_TRUE(world.bodiesAt({255, 45}).empty());
  const auto hits = world.castRay({0, 25}, {800, 25});
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_NEAR(hits[0].point.x, 200, 0.01);

  seconds(0.5f);
  // Half a second of free fall is 4000 * 0.25 / 2 = 500 world units, whatever the parent's scale.
  // The tolerance allows for motion in steps.
  EXPECT_NEAR(node->worldPosition().y, -500, 20);
  EXPECT_NEAR(node->x(), 0, 0.01);
}

TEST_F(PhysicsTest, ABodyWithoutMassFallsAndBouncesAndGoesOnHiddenAndUnderAnotherParent) {
  place(Shape::box({400, 100}), {0, -50})->dynamic = false;
  // The body is attached before the node has a scene. The Ref keeps the ball alive between its two
  // parents.
  const Ref<Node> ball = make<Node>();
  attachBody(*ball, Shape::circle(20, {.restitution = 1}));
  scene().addChildAt(ball.get(), {0, 300});
  // Down, and up again from the box.
  const auto bounced = [&] {
    bool fell = false;
    for (int step = 0; step < 2 * kStepsPerSecond; ++step) {
      steps(1);
      fell = fell || bodyOf(*ball)->velocity.y < 0;
      // Upward speed counts only after a fall, since the second call starts with the ball already
      // rising. y must be above 0, so that the turn happened on top of the box.
      if (fell && bodyOf(*ball)->velocity.y > 0) return ball->y() > 0;
    }
    return false;
  };
  EXPECT_TRUE(bounced());

  ball->setVisible(false);
  // From here the name hides the fixture's place(). The new parent is at x = -100, so adding 100
  // keeps the ball where it was in the world.
  const Vec2 place = ball->worldPosition();
  ball->detach();
  scene().addChildAt(make<Node>(), {-100, 0})->addChildAt(ball.get(), place + Vec2(100, 0));
  EXPECT_TRUE(bounced());
}

TEST_F(PhysicsTest, MasksChangeInPlay) {
  place(Shape::box({400, 100}), {0, -50})->dynamic = false;
  Body* caught = place(Shape::circle(20), {-100, 300}, {.collision = 0});
  Body* passing = place(Shape::circle(20), {100, 300}, {.collision = 0});
  seconds(0.1f);
  // After 0.1 seconds the balls have fallen about 20 units and are still well above the box, so
  // the change comes in time for one of them.
  caught->masks.collision = ~0;
  seconds(1);
  EXPECT_GT(caught->node()->y(), 0);
  EXPECT_LT(passing->node()->y(), -100);
}

TEST_F(PhysicsTest, AnOffsetTurnsWithItsNode) {
  Node* node = scene().addChildAt(make<Node>(), {100, 100});
  Body* body = attachBody(*node, Shape::circle(5, kBodyMaterial, {50, 0}));
  body->dynamic = false;
  PhysicsWorld& world = worldOf(*node);
  EXPECT_THAT(world.bodiesAt({150, 100}), ElementsAre(body));
  // A quarter turn clockwise takes the offset (50, 0) to (0, -50), and the query sees it without a
  // step.
  node->setRotation(90);
  EXPECT_TRUE(world.bodiesAt({150, 100}).empty());
  EXPECT_THAT(world.bodiesAt({100, 50}), ElementsAre(body));
}

TEST_F(PhysicsTest, ABodyMayIgnoreGravityAndSpinsNoFasterThanItsLimit) {
  Body* floating = place(Shape::circle(20), {});
  floating->feelsGravity = false;
  floating->angularVelocity = 100;
  floating->angularSpeedLimit = 2;
  steps(1);  // a speed set from outside carries the first step: the library moves before it accelerates
  EXPECT_NEAR(floating->angularVelocity, 2, 0.01);
  // Measured after the first step, which still ran at the speed of 100. The body's spin is
  // positive anticlockwise and the node's rotation clockwise, hence -2 radians, about -115
  // degrees.
  const float turned = floating->node()->rotation();
  seconds(1);
  EXPECT_EQ(floating->node()->position(), Vec2());
  EXPECT_NEAR(floating->node()->rotation() - turned, -2 * 180 / std::numbers::pi, 1) << "clockwise";
}

// The library would end the process at any of these.
TEST_F(PhysicsTest, AFigureThatIsNoNumberIsReportedAndTheBodyGoesOnWithWhatItHad) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  Body* ball = place(Shape::circle(20), {});
  ball->feelsGravity = false;
  ball->velocity = {60, 0};
  steps(1);
  // The bad values are taken up on the next step. Velocity goes back to the last good (60, 0),
  // spin to 0, and gravity never changes.
  ball->velocity = {kNaN, 0};
  ball->angularVelocity = kInfinity;
  ball->force = {0, -kInfinity};
  worldOf(*ball->node()).setGravity({kNaN, kNaN});
  steps(1);
  EXPECT_NEAR(ball->velocity.x, 60, 0.01);
  EXPECT_EQ(ball->velocity.y, 0);
  EXPECT_EQ(ball->angularVelocity, 0);
  EXPECT_EQ(worldOf(*ball->node()).gravity(), Vec2(0, -4000));
  ball->node()->setPosition({kNaN, 0});
  steps(1);
  EXPECT_THAT(takeProblems(),
              testing::UnorderedElementsAre("a body was given a velocity that is no number",
                                            "a body was given a spin that is no number",
                                            "a body was given a force that is no number",
                                            "a body was given a place that is no number",
                                            "the physics world was given a gravity that is no number"));
  ball->node()->setPosition({100, 0});
  seconds(1);
  // Once it has a proper place again, the ball moves on at its old speed: 100 + 60 in one second.
  EXPECT_NEAR(ball->node()->x(), 160, 2);
}

using ManualPhysicsTest = StageTest;

TEST_F(ManualPhysicsTest, AWorldSteppedByTheGameMovesOnlyWhenStepped) {
  stage().showScene(make<PhysicsScene>(Vec2(0, -1000), Stepping::ByTheGame));
  steps(1);
  Node* ball = scene().addChild(make<Node>());
  attachBody(*ball, Shape::circle(10));
  steps(10);
  EXPECT_EQ(ball->y(), 0);
  worldOf(*ball).step(1 / 180.f, 3);
  EXPECT_LT(ball->y(), 0);
}

TEST_F(PhysicsTest, AHeldWorldStandsStill) {
  Body* ball = place(Shape::circle(20), {});
  scene().holdSimulation(true);
  // Ten steps of free fall would have taken the ball about 56 units down.
  steps(10);
  EXPECT_EQ(ball->node()->y(), 0);
}

}  // namespace
}  // namespace mv

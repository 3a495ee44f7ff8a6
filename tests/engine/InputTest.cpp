/*
 * Sends touches and tilts to listeners in a scene and checks who hears what, and in which order. A
 * touch is offered when it begins, from the topmost node down; a listener that claims it hears its
 * later phases, and one that also swallows it ends the search. The tests then disturb that path
 * with a later cover, a scene transition, a pause, or values that no real device should send.
 */
#include "engine/input/Input.h"

#include <limits>

#include "engine/base/Format.h"

#include "tests/support/StageTest.h"

namespace mv {
namespace {

using testing::ElementsAre;

class InputTest : public StageTest {
 protected:
  Node* listener(Node& parent, std::string name, int z, bool claims, bool swallows) {
    // The handlers live on after listener returns, so they hold copies of the name and not
    // references to it.
    const auto note = [this, name](const char* what) {
      return [this, line = name + what](const Touch&) { heard.push_back(line); };
    };
    Node* node = parent.addChild(make<Node>(), z);
    // The comma writes the note first and then returns claims, so a listener that refuses a touch
    // is still seen to have been asked.
    node->listen({[=](const Touch& touch) { return note(" asked")(touch), claims; }, note(" moved"),
                  note(" ended"), note(" cancelled"), swallows});
    return node;
  }

  std::vector<std::string> heard;
};

TEST_F(InputTest, TouchesGoTopmostFirstUntilSwallowedAndOnlyClaimersHearTheRest) {
  listener(scene(), "bottom", 0, true, true);
  Node* parent = listener(scene(), "parent", 1, true, false);
  listener(*parent, "behind", -1, true, true);
  listener(*parent, "front", 0, false, true);
  tap({});
  // "front" swallows but does not claim, so the touch goes on. "parent" claims without swallowing,
  // so "behind" is asked too, and that one does both, which is why "bottom" hears nothing.
  EXPECT_THAT(heard,
              ElementsAre("front asked", "parent asked", "behind asked", "parent ended", "behind ended"));
}

TEST_F(InputTest, AClaimedTouchStaysWithItsOwnerUnderALaterCover) {
  listener(scene(), "game", 0, true, true);
  touch(TouchPhase::Began, {});
  // Lies on top, but the finger came down before it existed, so it is not even asked.
  listener(scene(), "cover", 9, true, true);
  touch(TouchPhase::Moved, {5, 5});
  touch(TouchPhase::Cancelled, {});
  EXPECT_THAT(heard, ElementsAre("game asked", "game moved", "game cancelled"));
}

TEST_F(InputTest, ATransitionCancelsAHeldFingerAndTakesNoNewOne) {
  listener(scene(), "old", 0, true, true);
  touch(TouchPhase::Began, {});
  Scene* next = make<Scene>();
  listener(*next, "new", 0, true, true);
  stage().showScene(next, Transition::MoveInFromRight);
  steps(1);
  // The finger was already taken from its owner with a cancel, so lifting it must not reach either
  // scene.
  touch(TouchPhase::Ended, {});
  tap({});
  EXPECT_THAT(heard, ElementsAre("old asked", "old cancelled"));
}

TEST_F(InputTest, AllAtOnceListenersGetFingersTogetherButNeverASwallowedOne) {
  std::vector<std::size_t> counts;
  const auto count = [&](std::span<const Touch> touches) { counts.push_back(touches.size()); };
  scene().listenToAllTouches({.began = count, .ended = count});
  scene().addChild(make<Node>())->listen({.began = [](const Touch& touch) {
    return touch.position.x > 100;
  }});
  for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    // The fingers stand at x = 0, 80 and 160. The node takes the one beyond 100, which leaves two
    // for the scene's listener in each phase.
    for (int finger : {0, 1, 2}) stage().input().queueTouch(phase, finger, {finger * 80, 0});
  }
  steps(1);
  // Two calls with two touches each: fingers queued for the same step arrive together, one call
  // per phase.
  EXPECT_THAT(counts, ElementsAre(2, 2));
}

TEST_F(InputTest, AFingerLiftedUnderThePauseWindowIsReleasedWhenPlayGoesOn) {
  Node* game = listener(scene(), "game", 0, true, true);
  touch(TouchPhase::Began, {});
  game->pause(PausedBy::PauseWindow);
  touch(TouchPhase::Moved, {5, 5});
  touch(TouchPhase::Ended, {5, 5});
  tap({});
  // While paused, the listener hears neither the move nor the lift, and the tap is not offered to
  // it.
  EXPECT_THAT(heard, ElementsAre("game asked"));
  game->resume(PausedBy::PauseWindow);
  steps(2);
  // The lift is made up for, so the game does not believe the finger is still down; the missed
  // move and the tap are not.
  EXPECT_THAT(heard, ElementsAre("game asked", "game ended"));
}

// A device may send anything; games must see only what a finger could do.
TEST_F(InputTest, APointThatIsNoNumberIsDroppedAndAFarOneIsBroughtWithinAWindowOfTheWindow) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  const auto note = [this](const char* what) {
    return [this, what](const Touch& touch) {
      heard.push_back(format("%d %s %g,%g", touch.finger, what, touch.position.x, touch.position.y));
    };
  };
  scene().listen({[=](const Touch& touch) { return note("began")(touch), true; }, note("moved"),
                  note("ended"), note("cancelled"), false});

  // With no place to begin, the finger never comes down, and nothing that it does later counts.
  touch(TouchPhase::Began, {kNaN, 5});
  touch(TouchPhase::Moved, {1, 1});
  touch(TouchPhase::Ended, {1, 1});
  EXPECT_THAT(heard, testing::IsEmpty());
  // The same finger works normally again after the touch that was dropped.
  tap({10, 10});

  // A finger that is down moves only to real places, and is lifted even where there is none.
  touch(TouchPhase::Began, {-1e30f, std::numeric_limits<float>::max()}, 1);
  touch(TouchPhase::Moved, {kInfinity, 0}, 1);
  touch(TouchPhase::Moved, {5000, -5000}, 1);
  // The lift has no usable place, so it is reported at the last good one, 1280,-1136.
  touch(TouchPhase::Ended, {kNaN, -kInfinity}, 1);
  EXPECT_FALSE(stage().input().isDown(1));
  touch(TouchPhase::Began, {20, 20}, 2);
  touch(TouchPhase::Cancelled, {kNaN, kNaN}, 2);
  EXPECT_FALSE(stage().input().isDown(2));

  EXPECT_THAT(heard, ElementsAre("0 began 10,10", "0 ended 10,10", "1 began -640,2272", "1 moved 1280,-1136",
                                 "1 ended 1280,-1136", "2 began 20,20", "2 cancelled 20,20"));
}

TEST_F(InputTest, ATiltThatIsNoNumberIsIgnoredAndAnAbsurdOneIsCutDown) {
  std::vector<Vec2> tilts;
  scene().listenToTilt([&](Vec2 tilt) { tilts.push_back(tilt); });
  for (Vec2 tilt : {Vec2{0.5f, -0.25f}, Vec2{std::numeric_limits<float>::quiet_NaN(), 0},
                    Vec2{0, -std::numeric_limits<float>::infinity()}, Vec2{1e30f, -3}}) {
    stage().input().setTilt(tilt);
    steps(1);
  }
  // The listener is called in each step. The two bad values leave the last good tilt in force, so
  // it is heard three times, and the absurd one is cut to 2 either way on each axis.
  EXPECT_THAT(tilts, ElementsAre(Vec2{0.5f, -0.25f}, Vec2{0.5f, -0.25f}, Vec2{0.5f, -0.25f}, Vec2{2, -2}));
}

}  // namespace
}  // namespace mv

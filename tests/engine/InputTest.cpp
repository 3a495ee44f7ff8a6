#include "engine/input/Input.h"

#include "tests/support/StageTest.h"

namespace mv {
namespace {

using testing::ElementsAre;

class InputTest : public StageTest {
 protected:
  Node* listener(Node& parent, std::string name, int z, bool claims, bool swallows) {
    const auto note = [this, name](const char* what) {
      return [this, line = name + what](const Touch&) { heard.push_back(line); };
    };
    Node* node = parent.addChild(make<Node>(), z);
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
  EXPECT_THAT(heard,
              ElementsAre("front asked", "parent asked", "behind asked", "parent ended", "behind ended"));
}

TEST_F(InputTest, AClaimedTouchStaysWithItsOwnerUnderALaterCover) {
  listener(scene(), "game", 0, true, true);
  touch(TouchPhase::Began, {});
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
    for (int finger : {0, 1, 2}) stage().input().queueTouch(phase, finger, {finger * 80, 0});
  }
  steps(1);
  EXPECT_THAT(counts, ElementsAre(2, 2));
}

TEST_F(InputTest, AFingerLiftedUnderThePauseWindowIsReleasedWhenPlayGoesOn) {
  Node* game = listener(scene(), "game", 0, true, true);
  touch(TouchPhase::Began, {});
  game->pause(PausedBy::PauseWindow);
  touch(TouchPhase::Moved, {5, 5});
  touch(TouchPhase::Ended, {5, 5});
  tap({});
  EXPECT_THAT(heard, ElementsAre("game asked"));
  game->resume(PausedBy::PauseWindow);
  steps(2);
  EXPECT_THAT(heard, ElementsAre("game asked", "game ended"));
}

}  // namespace
}  // namespace mv

/*
 * Drives a Rocker in an empty scene and compares what it reports. The fixture is the delegate
 * itself: its three callbacks go through note, which adds one line of text to reports, so a test
 * can check events, values and order together.
 */
#include "engine/base/Format.h"
#include "engine/scene/Scene.h"
#include "games/action/joystick/Rocker.h"
#include "tests/support/AppTest.h"

namespace mv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kCentre{300, 500};
constexpr char kPad[] = "image/SpaceThing/SpaceThing_Button_1.png";  // 160 wide
constexpr char kKnob[] = "image/SpaceThing/SpaceThing_Shotgun.png";  // 80 wide

class RockerTest : public AppTest, public RockerDelegate {
 protected:
  void SetUp() override {
    Scene& stage = emptyScene();
    rocker = stage.addChildAt(Rocker::createRocker(kKnob, kPad), kCentre);
    rocker->setDelegate(this);
  }

  void touch_Began(Rocker&, Vec2 direction, float strength) override { note("began", direction, strength); }
  void touch_Move(Rocker&, Vec2 direction, float strength) override { note("move", direction, strength); }
  void touch_End(Rocker&, Vec2 direction, float strength) override { note("end", direction, strength); }
  void note(const char* event, Vec2 direction, float strength) {
    // %g drops trailing zeros, so the expected texts read 1 and 0.125.
    reports.push_back(format("%s %g,%g %g", event, direction.x, direction.y, strength));
  }

  Rocker* rocker = nullptr;
  std::vector<std::string> reports;
};

TEST_F(RockerTest, AFingerThatLandsNearItSteersFromAnywhereWhileOthersAreIgnored) {
  fingerDown(kCentre + Vec2(240, 0));
  // A second finger, which lands one px farther out and crosses the pad, must add no report.
  drag(kCentre + Vec2(241, 0), kCentre, 0.1f, 1);
  fingerMove(kCentre + Vec2(-40, 0));
  fingerMove(kCentre + Vec2(0, 400));
  fingerUp(kCentre + Vec2(0, 400));
  // The strengths fit the knob's distance divided by 320: 40 px gives 0.125, and the finger 400 px
  // away gives only 0.25, as the knob stops at 80 px, half the pad's width.
  EXPECT_THAT(reports, ElementsAre("began 1,0 0", "move -1,0 0.125", "move 0,1 0.25", "end 0,0 0.25"));

  seconds(0.3f);
  fingerDown(kCentre);
  // A touch exactly on the centre has no direction, so it reports zeros.
  EXPECT_EQ(reports.back(), "began 0,0 0");
}

TEST_F(RockerTest, AFingerThatHasEndedOrBeenCancelledNoLongerSteers) {
  for (TouchPhase end : {TouchPhase::Ended, TouchPhase::Cancelled}) {
    fingerDown(kCentre);
    touch(end, kCentre);
    // Clears what the first touch reported, so that anything left comes from the drag.
    reports.clear();
    drag({10, 10}, {60, 10});
    EXPECT_THAT(reports, IsEmpty());
  }
}

TEST_F(RockerTest, AKnobOfFixedLengthStaysWhereItWasLeft) {
  rocker->setRockerMode(Rocker::RockerMode::FixedLength);
  tap(kCentre + Vec2(0, -5));
  seconds(0.3f);
  // The finger is only 5 px from the centre, yet the knob goes the full 40 px, hence 0.125.
  EXPECT_THAT(reports, ElementsAre("began 0,-1 0.125", "end 0,-1 0.125"));
  EXPECT_EQ(rocker->childAt(1)->position(), Vec2(0, -40));
}

}  // namespace
}  // namespace mv

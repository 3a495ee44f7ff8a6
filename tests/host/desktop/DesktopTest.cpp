/*
 * Checks how the desktop host turns frame time into game steps, mouse, keys and touch screen into
 * numbered fingers and tilt, and how its timed interlude and device calls behave. The finger tests
 * record each callback as text, so one comparison covers order, finger numbers and positions. The
 * device tests are their own listener, registered only when a test asks for it, and gather the log
 * in a string.
 */
#include <cstdlib>

#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "host/desktop/DesktopDevice.h"
#include "host/desktop/Hands.h"
#include "host/desktop/Interlude.h"
#include "host/desktop/StepPacer.h"
#include "tests/support/StageTest.h"

namespace mv {
namespace {

using testing::ElementsAre;

TEST(StepPacerTest, TheGameIsAsFastOnAnyDisplayAndDoesNotRaceAfterAStall) {
  for (const int hertz : {30, 60, 75, 144}) {
    StepPacer pacer;
    int steps = 0;
    // Ten seconds of frames, 300 at 30 hertz or 1440 at 144, must give 600 steps either way, which
    // is 60 a second.
    for (int frame = 0; frame < 10 * hertz; ++frame) steps += pacer.stepsFor(1.0 / hertz);
    EXPECT_NEAR(steps, 600, 1) << hertz;
    // At 60 steps a second a stall of three seconds would be worth 180, but the pacer hands out no
    // more than its cap.
    EXPECT_EQ(pacer.stepsFor(3), StepPacer::kMostStepsAtOnce);
    EXPECT_EQ(pacer.stepsFor(pacer.secondsToNextStep() * 0.9), 0);
    // The wait is asked for again here, after nine tenths of the former one have passed, so this
    // is just over the short remainder and yields a single step.
    EXPECT_EQ(pacer.stepsFor(pacer.secondsToNextStep() * 1.1), 1);
  }
}

class HandsTest : public StageTest {
 protected:
  void click(Vec2 position) {
    hands.movePointer(position);
    hands.setButton(true);
    hands.setButton(false);
  }

  std::vector<std::string> touches;
  // The phase is used as an index, so the names must stand in the order of TouchPhase.
  Hands hands{[this](TouchPhase phase, int finger, Vec2 at) {
    constexpr const char* kPhases[] = {"down", "move", "up", "cancel"};
    touches.push_back(format("%s %d %g,%g", kPhases[static_cast<int>(phase)], finger, at.x, at.y));
  }};
};

TEST_F(HandsTest, ShiftKeepsAFingerDownWhileTheMouseGoesOn) {
  hands.setPinKey(true);
  click({500, 100});
  click({80, 90});
  hands.setPinKey(false);
  // The first click's release is held back until the pin key comes up, so finger 0 is still down
  // and the second click has to be finger 1.
  EXPECT_THAT(touches, ElementsAre("down 0 500,100", "down 1 80,90", "up 1 80,90", "up 0 500,100"));
}

TEST_F(HandsTest, SpaceIsASecondFingerAcrossFromThePointerAndLeavingCancelsBoth) {
  hands.movePointer({120, 160});
  hands.setButton(true);
  hands.movePointer({60, 160});
  hands.setMirrorKey(true);
  hands.cancelAll();
  hands.setButton(false);
  // The cancels carry the last position of each finger, and the button released afterwards adds no
  // "up".
  EXPECT_THAT(touches, ElementsAre("down 0 120,160", "move 0 60,160", "down 1 520,160", "cancel 0 60,160",
                                   "cancel 1 520,160"));
}

TEST_F(HandsTest, RealFingersTakeTheLowestFreeNumberAndTheBarsTakeNoPress) {
  click({-20, 100});
  hands.touchScreen(TouchPhase::Began, 9001, {1, 1});
  hands.touchScreen(TouchPhase::Began, 17, {2, 2});
  hands.touchScreen(TouchPhase::Ended, 9001, {1, 1});
  hands.touchScreen(TouchPhase::Began, 9002, {3, 3});
  // The click at x = -20 lies in the bars and uses up no number. Finger 9001 gets 0 and 17 gets 1;
  // once 9001 has lifted, 0 is free again and goes to 9002.
  EXPECT_THAT(touches, ElementsAre("down 0 1,1", "down 1 2,2", "up 0 1,1", "down 0 3,3"));
}

TEST_F(HandsTest, ArrowKeysTiltGraduallyAndComeBackToTheHandAtRest) {
  // Leans exactly the given number of steps: for 3, two in the loop and a third whose tilt is
  // returned. The tilt carries over from one call to the next, so the order of the checks below
  // matters.
  const auto holdFor = [this](int steps, Vec2 direction) {
    while (--steps > 0) hands.leanTowards(direction);
    return hands.leanTowards(direction);
  };
  EXPECT_LT(holdFor(3, {1, 0}).x, 0.05f);
  EXPECT_FLOAT_EQ(holdFor(15, {1, 0}).x, 0.4f);
  EXPECT_EQ(holdFor(60, {1, -1}), Vec2(0.4, -0.4) + Hands::kAtRest);
  EXPECT_LT(holdFor(8, {-1, 0}).x, 0);
  EXPECT_EQ(holdFor(12, {}), Hands::kAtRest);
}

using InterludeTest = StageTest;

TEST_F(InterludeTest, EarnsItsRewardAfterFiveSecondsAndThenEndsByItself) {
  Interlude& interlude = *make<Interlude>();
  // Starting at 1 leaves the loop one step short of five seconds, so that the single step after it
  // is the one that earns the reward.
  for (int i = 1; i < 5 * kStepsPerSecond; ++i) interlude.step();
  EXPECT_FALSE(interlude.earned() || interlude.over());
  interlude.step();
  EXPECT_TRUE(interlude.earned());
  for (int i = 0; i < kStepsPerSecond; ++i) interlude.step();
  EXPECT_TRUE(interlude.over());
}

TEST_F(InterludeTest, OnlyAWholeTapOnTheCrossClosesItEarly) {
  constexpr Vec2 kCross{574, 1070};
  Interlude& interlude = *make<Interlude>();
  // A tap that only ends on the cross, one that only begins there, and a whole one. The check at
  // the top of the loop comes before each tap, so it shows that the first two closed nothing.
  for (const auto& [from, to] :
       {std::pair(windowCentre(), kCross), {kCross, windowCentre()}, {kCross, kCross}}) {
    EXPECT_FALSE(interlude.over());
    interlude.touch(TouchPhase::Began, from);
    interlude.touch(TouchPhase::Ended, to);
  }
  EXPECT_TRUE(interlude.over());
  EXPECT_FALSE(interlude.earned());
}

class DesktopDeviceTest : public StageTest, public DeviceListener {
 protected:
  DesktopDeviceTest() {
    setLogSink([this](std::string_view line) { log += line; });
  }
  // The sink writes to a member through this, so it is removed before the members are destroyed.
  ~DesktopDeviceTest() override { setLogSink({}); }

  void onVideoFinished(int) override {}
  void onAdsImageDownloadOk(const std::string&, const std::string&) override {}
  void onBackPressed() override {}
  void onFacebookToken(const std::string& token) override { tokens.push_back(token); }

  DesktopDevice desktop;
  std::vector<std::string> tokens;
  std::string log;
};

TEST_F(DesktopDeviceTest, TheTokenComesFromAFileEvenToALateListenerAndIsNeverLogged) {
  desktop.loginFacebook();
  ASSERT_TRUE(files().write(DesktopDevice::kTokenFile, " secret\n"));
  desktop.loginFacebook();
  // With the file gone before there is a listener, the token must have been read at the login
  // itself. The first login, made without a file, still delivers an empty token, and the spaces
  // around the second are trimmed.
  std::remove(files().writablePath(DesktopDevice::kTokenFile).c_str());
  desktop.setListener(this);
  EXPECT_THAT(tokens, ElementsAre("", "secret"));
  EXPECT_EQ(log.find("secret"), std::string::npos);
}

TEST_F(DesktopDeviceTest, OpensNothingButWebPages) {
  desktop.gotoLink("file:///etc/passwd");
  EXPECT_EQ(log, "no web page is set for this");
}

TEST_F(DesktopDeviceTest, TheLanguageIsThatOfTheLocale) {
  // By the POSIX order LC_ALL comes before LC_MESSAGES and that before LANG. Emptying the middle
  // one keeps the tester's own setting from deciding the rows where LC_ALL is empty.
  setenv("LC_MESSAGES", "", 1);
  for (const auto& [all, usual, language] : {std::tuple("", "zh_CN.UTF-8", "zh"),
                                             {"de_DE@euro", "zh_TW", "de"},
                                             {"", "C.UTF-8", "en"},
                                             {"", "", "en"}}) {
    setenv("LC_ALL", all, 1);
    setenv("LANG", usual, 1);
    EXPECT_EQ(desktop.language(), language);
  }
}

}  // namespace
}  // namespace mv

/*
 * Drives one widget, set in an unpainted holder panel, with simulated touches and checks what
 * reaches it. The scene's own listener lies underneath and counts the touches the widget lets
 * through, so a test can tell a swallowed touch from an ignored one. The tests read the recorded
 * phases, the click count and that lower count.
 */
#include "engine/ui/Panel.h"
#include "tests/support/StageTest.h"

namespace mv {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

class WidgetTest : public StageTest {
 protected:
  static constexpr Vec2 kInside{340, 340};
  static constexpr Vec2 kOutside{360, 300};

  WidgetTest() {
    // The comparison is true from the first touch on, so the scene claims whatever arrives here.
    scene().listen({.began = [this](const Touch&) { return ++touchesBelow > 0; }});
    widget->onTouch([this](TouchPhase phase, const Touch&) { phases.push_back(phase); });
    widget->onClick([this] { ++clicks; });
  }

  Widget* holder = scene().addChild(make<Panel>());
  Widget* widget = holder->addChildAt(make<Widget>(Size(100, 100)), {300, 300});
  std::vector<TouchPhase> phases;
  int clicks = 0;
  int touchesBelow = 0;
};

TEST_F(WidgetTest, AReleaseInsideClicksAndOneOutsideCancels) {
  tap(kInside);
  touch(Began, kInside);
  touch(Moved, kOutside);
  // A release outside reaches the handler as Cancelled, yet lastTouch() still takes its position.
  touch(Ended, {500, 600});
  EXPECT_THAT(phases, ElementsAre(Began, Ended, Began, Moved, Cancelled));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(widget->lastTouch().position, Vec2(500, 600));
  EXPECT_EQ(touchesBelow, 0);
}

TEST_F(WidgetTest, AHandlerKeepsItsStateAndMayReplaceItself) {
  widget->onClick([this, count = 0]() mutable {
    // The second tap drops the handler while it runs, then still writes its captured count: clicks
    // becomes 2, and the third tap finds no handler.
    if (count == 1) widget->onClick(nullptr);
    clicks = ++count;
  });
  for (int i = 0; i < 3; ++i) tap(kInside);
  EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTest, TakesNothingWhileHiddenDisabledOrPaused) {
  const std::function<void(bool)> switches[] = {
      [&](bool on) { widget->setVisible(on); },
      [&](bool on) { holder->setVisible(on); },
      [&](bool on) { widget->setEnabled(on); },
      [&](bool on) { holder->setEnabled(on); },
      [&](bool on) { widget->setTouchEnabled(on); },
      [&](bool on) { on ? widget->resume() : widget->pause(); },
  };
  int rounds = 0;
  for (const auto& set : switches) {
    set(false);
    tap(kInside);
    set(true);
    tap(kInside);
    // Each round the tap while off falls to the scene and the tap while on clicks, so both counts
    // equal the round.
    EXPECT_EQ(touchesBelow, ++rounds);
    EXPECT_EQ(clicks, rounds);
  }
}

TEST_F(WidgetTest, SwallowsWhenTransparentUnlessToldNotTo) {
  Panel* cover = scene().addChild(make<Panel>(windowSize()));
  cover->setOpacity(0);
  cover->setTouchEnabled(true);
  tap(kInside);
  EXPECT_EQ(clicks, 0);
  cover->setSwallows(false);
  tap(kInside);
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, DisablingItMidPressDropsTheRelease) {
  touch(Began, kInside);
  widget->setTouchEnabled(false);
  // Switching back on does not revive the press: neither Ended nor Cancelled follows.
  widget->setTouchEnabled(true);
  touch(Ended, kInside);
  EXPECT_THAT(phases, ElementsAre(Began));
}

TEST_F(WidgetTest, ItsHitBoxFollowsItsScale) {
  // The box is centred on x 300: at 1.5 it spans 225 to 375 and takes in 360.
  widget->setScale(1.5f);
  tap(kOutside);
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, TwoFingersMakeOneClick) {
  for (const TouchPhase phase : {Began, Ended}) {
    for (const int finger : {0, 1}) touch(phase, kInside, finger);
  }
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, HearsAgainAfterBeingRemovedAndAddedBack) {
  widget->removeFromParent();
  holder->addChild(widget);
  tap(kInside);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace mv

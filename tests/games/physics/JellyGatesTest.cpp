/*
 * Plays the jelly game by reading how far the topmost gate has shut and timing taps from that.
 * passGate() is the basic move: it predicts the moment of closing, jumps a little ahead of it and
 * waits for a higher gate to become the top one. The tests use it for a long run with a continue,
 * and mistime jumps on purpose for the failures. The rule for what a bar does to the jelly is
 * checked on its own with a table.
 */
#include "games/physics/jelly_gates/JellyJumpGame.h"
#include "tests/support/GameTest.h"

namespace mv::jelly_gates {
namespace {

class JellyGatesTest : public GameTest {
 protected:
  Jelly& jelly() { return *find<Jelly>(); }
  bool standing() { return jelly().getJellyState() == Jelly::JELLY_STAND; }
  // Needs at least one gate in the scene, as the maximum of an empty list is undefined.
  Gate& topGate() { return *std::ranges::max(findAll<Gate>(), {}, &Gate::y); }

  // From 0 to 1.
  float howFarShut() {
    const Node& leftBar = *topGate().childAt(0);
    // A sliding bar moves from the window's edge to its centre, a swinging one from 90 degrees to
    // 0; at 45 degrees it is half shut.
    return topGate().name() == "mode1" ? leftBar.x() / windowCentre().x : 1 - leftBar.rotation() / 90;
  }

  // Of a sliding gate that has just come up.
  float closingSeconds() {
    const float before = howFarShut();
    seconds(0.1f);
    // Assumes a steady speed: an eighth of the way in 0.1 s makes 0.8 s.
    return 0.1f / (howFarShut() - before);
  }

  void jumpWhenShutBy(float share) {
    ASSERT_TRUE(waitUntil([&] { return howFarShut() >= share; }));
    tap(windowCentre());
  }

  void passGate() {
    const int number = topGate().tag();
    constexpr float kLeadSteps = 27;  // a little less than the jump takes
    float before = howFarShut();
    ASSERT_TRUE(waitUntil([&] {
      const float now = howFarShut();
      // Extends the last step's movement by 27 steps. A gate that shuts in 48 steps gains 1/48 a
      // step, so the tap comes once it is about 0.44 shut.
      return now + (now - std::exchange(before, now)) * kLeadSteps >= 1;
    }));
    tap(windowCentre());
    ASSERT_TRUE(waitUntil([&] { return topGate().tag() > number; }, 1)) << "stuck at gate " << number;
  }
};

TEST_F(JellyGatesTest, ARunGoesOnAfterAContinueAndEndsWithItsScoreSaved) {
  begin("Jellyjump");
  review("jelly-start");
  tap(windowCentre());
  // The first tap only starts the run; it is no jump.
  EXPECT_TRUE(standing());
  int passed = 0;
  // Goes on past 24 gates until a swinging one is on top. A failed assertion in passGate() returns
  // only from there, so the loop has to look at HasFailure() itself.
  for (; (passed < 24 || topGate().name() != "mode2") && !HasFailure(); ++passed) {
    // Every tenth gate from the tenth on is followed by three that shut faster and faster.
    if (const int number = topGate().tag(); number % 10 >= 1 && number % 10 <= 3 && number > 10) {
      // Gates 11, 12 and 13 take 0.8, 0.7 and 0.6 s.
      EXPECT_NEAR(closingSeconds(), 0.9f - 0.1f * (number % 10), 0.01f) << "gate " << number;
    }
    passGate();
  }
  ASSERT_TRUE(waitUntil([this] { return howFarShut() > 0.05f; }));
  review("jelly-middle");
  passGate();
  // The extra 1 is the gate passed after the loop.
  EXPECT_EQ(score(), passed + 1 + 2 * timesHeard("Stars"));
  EXPECT_LT(findAll<Gate>().size(), 10u);

  ASSERT_TRUE(waitUntil([this] { return heard("Floors_die"); }));
  seconds(0.3f);
  review("jelly-caught");
  const int before = score();
  acceptContinue();
  EXPECT_EQ(score(), before);
  for (int gate = 0; gate < 3; ++gate) passGate();
  EXPECT_GE(score(), before + 3);
  EXPECT_TRUE(jelly().visible());

  expectResult();
  seconds(2);
  review("jelly-end");
}

TEST_F(JellyGatesTest, JumpingTooEarlyOrTooLateLeadsBackDownWithoutAPoint) {
  begin("Jellyjump");
  const float restingY = jelly().y();
  tap(windowCentre());
  for (float share : {0.f, 1.f}) {
    jumpWhenShutBy(share);
    // A tap in mid-air must not start another jump, so two jump sounds are expected in the end.
    tap(windowCentre());
    ASSERT_TRUE(waitUntil([this] { return standing(); }, 1));
    seconds(0.15f);
    EXPECT_NEAR(jelly().y(), restingY, 0.1);
  }
  EXPECT_EQ(timesHeard("1010_up"), 2);
  EXPECT_EQ(score(), 2 * timesHeard("Stars"));
}

TEST_F(JellyGatesTest, AGateThatShutsOnTheJellyCrushesItAndAShortRunGetsNoContinue) {
  begin("Jellyjump");
  tap(windowCentre());
  jumpWhenShutBy(0.97f - 40 / windowCentre().x);  // just before the gap is as narrow as the jelly
  ASSERT_TRUE(waitUntil([this] { return heard("Zaga_die"); }, 1));
  seconds(0.3f);
  review("jelly-crushed");
  expectResult();
  EXPECT_FALSE(jelly().visible());
}

TEST(JellyTest, WhatABarDoesDependsOnTheJellysHeightAndDirection) {
  using enum Jelly::BarHit;
  const struct {
    Jelly::E_Jelly_State state;
    float height;
    bool passed;
    Jelly::BarHit hit;
  } cases[] = {
      {Jelly::JELLY_RISE, -30, false, Bounce}, {Jelly::JELLY_RISE, 29, false, Crush},
      {Jelly::JELLY_RISE, 30, false, Nothing}, {Jelly::JELLY_FALL, 20, false, Land},
      {Jelly::JELLY_FALL, 19, false, Crush},   {Jelly::JELLY_FALL, 19, true, Land},
      {Jelly::JELLY_FALL, -20, true, Nothing}, {Jelly::JELLY_STAND, 0, false, Nothing},
  };
  for (const auto& c : cases) EXPECT_EQ(Jelly::hitAt(c.state, c.height, c.passed), c.hit) << c.height;
}

}  // namespace
}  // namespace mv::jelly_gates

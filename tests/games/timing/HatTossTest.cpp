/*
 * Throws the hat with timed swipes and reads the outcome from the sounds, while the rules for
 * flight and catch are checked on their own at the end. toss() makes one throw and tells whether
 * it was caught, and tossUntilAMiss() repeats it until the run ends. Catches and pick-ups depend
 * on chance, so the tests that need them begin up to 60 runs.
 */
#include "games/timing/hat_toss/HatTrickGame.h"
#include "tests/support/GameTest.h"

namespace mv::hat_toss {
namespace {

class HatTossTest : public GameTest {
 protected:
  Hat& hat() { return *find<Hat>(); }
  bool resting() { return hat().getHatState() == E_Hat_State::Resting; }

  // Says whether the hat was caught.
  bool toss(float length = 150) {
    // Without this the sounds of the throw before would answer for this one.
    forgetLogs();
    drag({100, 100}, {100, 100 + length}, 0.1f);
    seconds(0.3f);
    review("hat-middle");
    // This sound comes with each landing, caught or not; only the one asked for after another
    // quarter second tells a catch.
    EXPECT_TRUE(waitUntil([this] { return heard("Cactus_hit"); }, 3));
    seconds(0.25f);
    const bool caught = heard("Cactus_score");
    review(caught ? "hat-catch" : "hat-miss");
    return caught;
  }

  void tossUntilAMiss() {
    while (toss()) {
    }
    ASSERT_TRUE(waitUntil([this] { return runHasEnded(); }));
  }
};

// A catch is luck, so the player starts over until a run is long enough.
TEST_F(HatTossTest, OnlyARunOfFivePointsGoesOnAfterAContinue) {
  for (int run = 0; run < 60; ++run) {
    begin("HatTrick");
    review("hat-start");
    tossUntilAMiss();
    // Checked in each run, so the short ones show that no continue is offered below five points.
    ASSERT_EQ(continueIsOffered(), score() >= 5);
    if (continueIsOffered()) break;
  }
  // The hat lies below the window after the miss, which the continue has to undo.
  EXPECT_LT(hat().y(), 0);
  acceptContinue();
  EXPECT_EQ(hat().position(), Vec2(windowWidth() / 2 - 15, 415));
  EXPECT_EQ(hat().rotation(), 0);

  tossUntilAMiss();
  expectResult();
  seconds(3);
  review("hat-end");
}

TEST_F(HatTossTest, OnlyALongUpwardSwipeFromBelowTheHatsTopThrows) {
  begin("HatTrick");
  const float top = hat().box().top();
  // Three swipes that must not throw: one begins above the hat's top, one goes down, and one is
  // only 95 px long.
  drag({100, top + 5}, {100, top + 300});
  drag({100, 300}, {100, 100});
  drag({100, 100}, {100, 195});
  EXPECT_TRUE(resting());
  // Begins 5 px below the top and is 105 px long, just enough.
  drag({100, top - 5}, {100, top + 100});
  EXPECT_FALSE(resting());
  // A good swipe, but the hat is in the air, so there is no second throw.
  drag({100, 100}, {100, 400});
  EXPECT_EQ(timesHeard("1010_up"), 1);
}

TEST_F(HatTossTest, TheHatCollectsWhatFloatsAcrossItsPath) {
  bool star = false;
  bool watermelon = false;
  for (int run = 0; run < 60 && !(star && watermelon); ++run) {
    begin("HatTrick");
    forgetLogs();
    drag({100, 100}, {100, 600}, 0.1f);
    // Looks shortly before the longest flight of 2 s would be over. The score must hold nothing
    // but the star's 2 points, so no catch may have been counted yet.
    seconds(1.9f);
    EXPECT_EQ(score(), heard("Stars") ? 2 : 0);
    star |= heard("Stars");
    watermelon |= watermelonsWon() == 1;
  }
  EXPECT_TRUE(star && watermelon);
}

TEST(HatTossRulesTest, AFasterSwipeFliesLongerAndScoresMore) {
  const struct {
    float swipeSeconds, flight;
    int turns, points;
  } cases[] = {{1, 1, 1, 1}, {0.1f, 1.5f, 2, 2}, {0.01f, 2, 2, 3}, {0, 2, 2, 3}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.swipeSeconds);
    // 300 px in 1 s gives a flight of 1 s, and 3000 px a second gives 1.5 s. At 30000 the flight
    // is at its limit of 2 s, and a swipe that took no time gets the same.
    const Toss toss = Toss::ofSwipe(300, expected.swipeSeconds);
    EXPECT_FLOAT_EQ(toss.seconds, expected.flight);
    EXPECT_EQ(toss.turns, expected.turns);
    EXPECT_EQ(toss.points, expected.points);
  }
}

TEST(HatTossRulesTest, ACatchIsWithinTwelveDegreesOfAWholeTurn) {
  // Short of the whole turn the limit is 12 degrees: -348 passes and -347.9 does not. Beyond it
  // -372.9 still passes and -373 does not. The same holds around two turns, where -708 is 12 short
  // of -720.
  for (const float rotation : {-348.f, -372.9f, -708.f, -720.f})
    EXPECT_TRUE(landsUpright(rotation)) << rotation;
  for (const float rotation : {-347.9f, -373.f, -770.f}) EXPECT_FALSE(landsUpright(rotation)) << rotation;
}

}  // namespace
}  // namespace mv::hat_toss

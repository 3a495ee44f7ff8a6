/*
 * Plays the hop game with simulated touches and checks scoring, the continue, the pads' labels and
 * the pace of the hops. hopUntil steers with a finger held down until its condition is met, and
 * fallOff loses on purpose. A run that goes on needs fallOff to empty the sound log, because
 * hopUntil fails as soon as FallDie is in it. The pace test drives a HopPace alone, without a
 * game.
 */
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Label.h"
#include "games/action/pad_hopper/HopLayer.h"
#include "games/action/pad_hopper/Pad.h"
#include "tests/support/GameTest.h"

namespace mv::pad_hopper {
namespace {

class PadHopperTest : public GameTest {
 protected:
  Node& hero() { return *findPicture("JellyJump_renwu"); }
  Node& nextPad() { return *findPictures("Hop_circle01").front(); }

  // Keeps the hero over the pad that comes next. It moves twice as far as the finger.
  void hopUntil(const Condition& done) {
    const Vec2 start = windowCentre();
    fingerDown(start);
    while (!done()) {
      // Halving the offset makes up for the doubled movement: with the centre at 320 and the pad
      // at 420, the finger goes to 370.
      fingerMove(start + Vec2((nextPad().worldPosition().x - start.x) / 2, 0));
      ASSERT_FALSE(heard("FallDie")) << "fell at " << score();
    }
    fingerUp(start);
  }

  void fallOff() {
    hold({1, 400}, 0.3f);
    ASSERT_TRUE(waitUntil([this] { return heard("FallDie"); }));
    forgetLogs();
  }
};

TEST_F(PadHopperTest, ARunGoesOnAfterAContinueAndEndsWithItsScoreSaved) {
  begin("Hop");
  review("hop-start");
  hopUntil([this] { return score() >= 30; });
  seconds(0.15f);
  review("hop-middle");
  // A watermelon comes about one drum in twenty, but by chance it may take longer.
  hopUntil([this] { return score() >= 60 && (watermelonsWon() > 0 || score() >= 150); });
  EXPECT_TRUE(heard("Stars"));
  // A plain landing is one point and a Stars landing two. This has to come before fallOff, which
  // empties the counts.
  EXPECT_EQ(score(), timesHeard("Cactus_score") + 2 * timesHeard("Stars"));
  EXPECT_GT(watermelonsWon(), 0);

  fallOff();
  const int before = score();
  acceptContinue();
  // The continue itself brings one point, with no finger down.
  ASSERT_TRUE(waitUntil([&] { return score() == before + 1; }, 1));
  EXPECT_EQ(findAll<Pad>().size(), 4u);
  hopUntil([&] { return score() >= before + 12; });

  fallOff();
  expectResult();
  seconds(2);
  review("hop-end");
}

// Each drum has its slot written on it, though nobody ever sees it.
TEST_F(PadHopperTest, EachPadCarriesItsSlotNumberUnseen) {
  begin("Hop");
  const std::vector<Node*> pads = findPictures("Hop_circle01");
  ASSERT_EQ(pads.size(), 4u);
  for (const Node* pad : pads) {
    const auto* number = dynamic_cast<const Label*>(pad->child(Pad::kSlotLabel));
    ASSERT_TRUE(number);
    EXPECT_EQ(number->text(), std::to_string(pad->tag()));
    EXPECT_FALSE(number->visible());
  }
}

TEST_F(PadHopperTest, TheFirstTouchScoresLiftingStopsTheSteeringAndAShortRunGetsNoContinue) {
  begin("Hop");
  tap({1, 400});
  EXPECT_EQ(score(), 1);
  const float x = hero().x();
  EXPECT_LT(x, windowCentre().x);
  seconds(0.2f);
  EXPECT_EQ(hero().x(), x);

  fallOff();
  EXPECT_TRUE(resultIsShown());
}

TEST(HopPaceTest, QuickensWithTheScoreAndCatchesUpAfterAContinue) {
  HopPace pace;
  const auto hopTimeAt = [&pace](int score) {
    pace.advance(score);
    return pace.hopTime();
  };
  EXPECT_FLOAT_EQ(hopTimeAt(79), 0.405f);
  EXPECT_FLOAT_EQ(hopTimeAt(200), 0.4f);
  // The pace follows the score it is given, not the highest so far, so going from 200 back to 24
  // lengthens the hop again.
  EXPECT_FLOAT_EQ(hopTimeAt(24), 0.68f);

  pace.startSlowly();
  EXPECT_FLOAT_EQ(pace.hopTime(), 0.8f);
  // The score stays at 40, so the change comes from the number of calls alone.
  for (float expected : {0.75f, 0.7f, 0.68f, 0.6f}) EXPECT_FLOAT_EQ(hopTimeAt(40), expected);
}

}  // namespace
}  // namespace mv::pad_hopper

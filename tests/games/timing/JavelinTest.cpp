/*
 * Plays the javelin game through simulated touches and checks the pay for a good throw, a foul, a
 * throw that scores nothing and the edges of the scoring bands. A full throw runs waitForCalm(),
 * runUp() and throwAt() in that order: runUp() pumps the speed gauge until it disappears and the
 * aiming prompt shows, and throwAt() then holds the finger for a time that grows with the angle.
 * The rules test calls the functions directly, with no game running.
 */
#include "core/data/GameDataManager.h"
#include "games/timing/javelin/Rules.h"
#include "games/timing/javelin/SpeedGauge.h"
#include "games/timing/javelin/Wind.h"
#include "tests/support/GameTest.h"

namespace mv::javelin {
namespace {

class JavelinTest : public GameTest {
 protected:
  void SetUp() override { begin("throwzrio"); }

  void waitForCalm() {
    ASSERT_TRUE(waitUntil([&] { return std::abs(find<Wind>()->speed()) < 3; }));
  }

  // Presses whenever the needle is low, and lets go whenever it is high.
  void runUp() {
    const SpeedGauge* gauge = find<SpeedGauge>();
    // The gauge can vanish in the middle of a pump, so both inner loops check for it too;
    // otherwise they could wait forever for an angle. The limit of 200 pumps ends the run-up if
    // the gauge stays.
    for (int pumps = 0; gauge->visible() && pumps < 200; ++pumps) {
      fingerDown(windowCentre());
      while (gauge->visible() && gauge->angle() < 105) steps(1);
      if (pumps == 8) review("javelin-run");
      fingerUp(windowCentre());
      while (gauge->visible() && gauge->angle() > 75) steps(1);
    }
    ASSERT_TRUE(waitUntil([&] { return findText("TAP & HOLD"); }));
  }

  void throwAt(int degrees) {
    fingerDown(windowCentre());
    steps(degrees - 1);
    review("javelin-aim");
    fingerUp(windowCentre());
  }
};

TEST_F(JavelinTest, AGoodThrowIsPaidForSavedAndMarkedOnTheField) {
  review("javelin-start");
  EXPECT_FALSE(findPicture("Best"));
  waitForCalm();
  runUp();
  throwAt(44);
  seconds(2);
  review("javelin-flight");
  ASSERT_TRUE(waitUntil([&] { return heard("Throw_insert"); }, 15));
  review("javelin-end");
  // Kept for the second game, whose best mark has to stand in the same place.
  const float reach = findPicture("Current")->x();
  expectResult();
  EXPECT_GT(score(), 1200);
  // Integer division: a score of 1250 gives 12 - 9 = 3 watermelons.
  EXPECT_EQ(watermelonsWon(), score() / 100 - 9);

  begin("throwzrio");
  ASSERT_TRUE(findPicture("Best"));
  EXPECT_NEAR(findPicture("Best")->x(), reach, kPixelsPerMetre / 10);
}

TEST_F(JavelinTest, AimingPastTheLineIsAFoul) {
  runUp();
  fingerDown(windowCentre());
  ASSERT_TRUE(waitUntil([&] { return heard("Throw_die"); }));
  fingerUp(windowCentre());
  seconds(0.6f);
  review("javelin-foul");
  expectResult();
  EXPECT_EQ(score(), 0);
  EXPECT_FALSE(heard("Throw_shoot"));
}

TEST_F(JavelinTest, AThrowStraightUpLandsShortOfTheLineAndScoresNothing) {
  waitForCalm();
  tap(windowCentre());
  const float wind = find<Wind>()->speed();
  ASSERT_TRUE(waitUntil([&] { return findText("TAP & HOLD"); }));
  throwAt(90);
  expectResult();
  EXPECT_TRUE(heard("Throw_insert"));
  EXPECT_EQ(score(), 0);
  // The wind may shift either way after the throw, but by one.
  EXPECT_NEAR(std::abs(find<Wind>()->speed() - wind), 1, 0.05);
}

TEST_F(JavelinTest, AThemeThatIsGoneLeavesTheFieldWithoutClouds) {
  gameData().chooseTheme("swamp");
  startGame("throwzrio");
  seconds(0.1f);
  EXPECT_TRUE(findPicture("Throw2Rio_Land"));
  EXPECT_LT(findPictures("universal_Cloud").size(), 25);
}

TEST(JavelinRulesTest, BandsAndPrizesChangeAtTheirEdges) {
  // The first entry names the type and the rest convert to it. Neighbours such as 68 and 69 pin
  // the edge where the gain goes from 0.05 to 0.08.
  for (const auto& [angle, gain] : {std::pair{0, 0.f},
                                    {45, 0.03f},
                                    {68, 0.05f},
                                    {69, 0.08f},
                                    {112, 0.08f},
                                    {135, 0.05f},
                                    {179, 0.03f},
                                    {180, 0.f}})
    EXPECT_EQ(speedGain(angle), gain) << angle;
  for (const auto& [metres, prize] : {std::pair{99.9f, 0}, {100.f, 1}, {110.f, 2}, {125.f, 3}})
    EXPECT_EQ(watermelonsFor(metres), prize) << metres;
}

}  // namespace
}  // namespace mv::javelin

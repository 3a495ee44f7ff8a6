#include "modes/stick_bridge/Mode41.h"
#include "tests/support/GameTest.h"

namespace mv::stick_bridge {
namespace {

TEST(StickBridgeSpanTest, AStickThatNearlyFitsIsMadeToFit) {
  const struct {
    int length;
    bool landed;
    bool centreHit;
    std::optional<float> fitted;
  } cases[] = {{94, false, false, {}}, {95, true, false, 103},  {100, true, false, {}},
               {120, true, false, {}}, {121, true, true, 132},  {139, true, true, 132},
               {140, true, false, {}}, {165, true, false, 160}, {166, false, false, {}}};
  for (const auto& [length, landed, centreHit, fitted] : cases) {
    SCOPED_TRACE(length);
    const Landing landing = Span{100, 60}.judge(length);
    EXPECT_EQ(landing.landed, landed);
    EXPECT_EQ(landing.centreHit, centreHit);
    EXPECT_EQ(landing.fittedLength, fitted);
  }
}

class StickBridgeTest : public GameTest {
 protected:
  Walker& hero() { return *find<Walker>(); }
  Rect here() { return findAll<Pillar>()[0]->box(); }
  Rect next() { return findAll<Pillar>()[1]->box(); }
  float gap() { return next().left() - here().right(); }

  // The one in the gap, as against the score bar's.
  Node* watermelon() {
    for (Node* found : findPictures("universal_Xigua")) {
      if (found->parent() == hero().parent()) return found;
    }
    return nullptr;
  }

  void layStick(float length) {
    constexpr float kHalfAStep = 4;
    fingerDown(windowCentre());
    EXPECT_TRUE(waitUntil([&] { return find<Stick>()->length() >= length - kHalfAStep; }, 2));
    fingerUp(windowCentre());
  }
  void aimAtTheMark() { layStick(gap() + next().width / 2); }

  void hangUnderTheStick() {
    ASSERT_TRUE(waitUntil([&] { return hero().box().left() > here().right(); }));
    tap(windowCentre());
    ASSERT_FALSE(hero().upright());
  }

  void waitForTheNextGap() {
    ASSERT_TRUE(waitUntil([&] { return findAll<Pillar>().size() == 3; }));
    seconds(0.6f);
  }

  void crossUntilAWatermelon() {
    for (int crossing = 0; crossing < 40 && !HasFailure() && !(watermelon() && score() >= 10); ++crossing) {
      aimAtTheMark();
      waitForTheNextGap();
    }
    ASSERT_TRUE(watermelon());
  }
};

TEST_F(StickBridgeTest, ARunTakesAWatermelonCrashesGoesOnAndFalls) {
  begin("StickHero");
  review("bridge-start");
  crossUntilAWatermelon();
  aimAtTheMark();
  seconds(0.45f);
  review("bridge-topple");
  hangUnderTheStick();
  review("bridge-middle");
  ASSERT_TRUE(waitUntil([&] { return next().left() - hero().box().right() < 12; }));
  tap(windowCentre());
  waitForTheNextGap();
  seconds(1);
  EXPECT_EQ(watermelonsWon(), 1);

  crossUntilAWatermelon();
  const Vec2 stand = hero().position();
  const int before = score();
  aimAtTheMark();
  hangUnderTheStick();
  ASSERT_TRUE(waitUntil([&] { return heard("Stick_die"); }));
  seconds(0.2f);
  review("bridge-end");
  acceptContinue();
  EXPECT_EQ(score(), before + 2) << "the centre hit counts, the crossing does not";
  EXPECT_EQ(hero().position(), stand);
  EXPECT_TRUE(hero().upright());

  seconds(0.6f);
  layStick(gap());
  waitForTheNextGap();
  EXPECT_EQ(score(), before + 3);
  layStick(gap() + next().width + 15);
  expectResult();
}

TEST_F(StickBridgeTest, NoTapFlipsTheHeroOnAPillarAndAShortRunGetsNoContinue) {
  begin("StickHero");
  aimAtTheMark();
  tap(windowCentre());
  ASSERT_TRUE(waitUntil([&] { return hero().box().right() > next().left(); }));
  while (score() < 3 && !runHasEnded()) tap(windowCentre());
  for (int i = 0; i < 9; ++i) tap(windowCentre());
  EXPECT_FALSE(heard("Stick_switch"));

  seconds(0.5f);
  hold(windowCentre(), 3);
  EXPECT_NEAR(find<Stick>()->length(), find<Stick>()->width(), 8) << "it stops growing at its full length";
  expectResult();
  EXPECT_EQ(score(), 3);
}

TEST_F(StickBridgeTest, AThemeWithoutARecordStillGivesADarkStick) {
  options.store = {{"THEME", "withdrawn"}};
  options.theme = {};
  begin("StickHero");
  EXPECT_EQ(find<Stick>()->color(), Color(43, 45, 82));
}

}  // namespace
}  // namespace mv::stick_bridge

/*
 * Plays the column game by looking at which line a dash would hit and tapping only when that line
 * suits the test. target() finds the line, facing() asks what it does to someone on the breaker's
 * side, and playSafely() dashes only at lines that cut or bounce. The world stands tilted until
 * the first tap, which is why both target() and playSafely() ask for the rotation of the column's
 * parent. Tests that follow a line beyond a dash hold a Ref to it.
 */
#include "games/timing/column_cutter/BreakLinerGame.h"
#include "tests/support/GameTest.h"

namespace mv::column_cutter {
namespace {

using enum BreakLine::E_LineType;

constexpr int kStepsBetweenTaps = 10;  // a finger is no quicker

class ColumnCutterTest : public GameTest {
 protected:
  Breaker& breaker() { return *find<Breaker>(); }
  // His picture is gone as soon as he is dead.
  bool alive() { return findPicture("Player_01"); }

  // The line that a dash would hit, unless it would be near one of its ends.
  BreakLine* target() {
    const Column& column = *find<Column>();
    Vec2 impact = breaker().impactPoint();
    if (column.parent()->rotation() != 0) {  // the first tap stands the world upright
      const Vec2 tip = breaker().position() + windowCentre();
      // Allows for the height gained on the way to the column, |x| * tan 20 degrees: 76 px from
      // 210 px away.
      const Vec2 upright{0, tip.y - windowCentre().y + std::abs(breaker().x()) * std::tan(toRadians(20))};
      impact = column.parent()->localToWorld(upright);
    }
    // Looks 1 px above and below the impact. If the two differ, the dash would land on a joint,
    // and null says that the outcome is open.
    BreakLine* line = column.lineAt(impact + Vec2(0, 1));
    return line == column.lineAt(impact - Vec2(0, 1)) ? line : nullptr;
  }

  bool facing(BreakLine::E_LineType face) {
    return target() && target()->faceTowards(breaker().getBreakerState()) == face;
  }

  void dash() {
    fingerDown(windowCentre());
    fingerUp(windowCentre());
  }

  // Keeps to the middle of the window, where there is time to choose.
  void playSafely() {
    const float height = breaker().worldPosition().y / windowHeight();
    const bool waiting = find<Column>()->parent()->rotation() != 0;
    // Too high up he waits and lets the world carry him down. Before the first tap the height does
    // not count, because he has to set off first.
    if (!waiting && height > 0.7f) return;
    if (!facing(Cut) && !facing(Bounce)) return;
    dash();
    steps(kStepsBetweenTaps);
  }

  void playTo(int points) {
    ASSERT_TRUE(playUntil([&] { return score() >= points || !alive(); }, [&] { playSafely(); }));
    ASSERT_GE(score(), points);
  }
};

TEST_F(ColumnCutterTest, ARunGoesOnAfterAContinueAndEndsWithItsScoreSaved) {
  begin("BreakLiner");
  review("cutter-start");
  playTo(25);
  steps(8);
  review("cutter-middle");

  // Nobody taps any more, and that alone ends the run.
  ASSERT_TRUE(waitUntil([&] { return !alive(); }));
  EXPECT_TRUE(heard("Whack_hit"));
  acceptContinue();
  seconds(2);
  // Two seconds after the continue he is still at his starting place, so the run waits for a tap.
  EXPECT_NEAR(breaker().worldPosition().x, windowWidth() / 6, 0.1);
  EXPECT_NEAR(breaker().worldPosition().y, windowHeight() / 4 + 100, 0.1);
  playTo(score() + 5);

  // Now seeks death: dashes at the first deadly line, and until one comes plays on as before.
  ASSERT_TRUE(playUntil([&] { return !alive(); }, [&] { facing(Deadly) ? dash() : playSafely(); }));
  steps(14);
  review("cutter-end");
  expectResult();
}

TEST_F(ColumnCutterTest, ACutScoresOneKeepsWhatIsAboveAndGlidesToTheOtherSide) {
  begin("BreakLiner");
  ASSERT_TRUE(waitUntil([&] { return facing(Cut); }, 30));
  const Ref<BreakLine> line(target());
  // The press alone makes the cut; the finger is not lifted in this test.
  fingerDown(windowCentre());
  EXPECT_EQ(score(), 1);
  // The part below the cut is gone, so the line now begins at his height.
  EXPECT_NEAR(line->worldBox().bottom(), breaker().worldPosition().y, 10);
  EXPECT_EQ(breaker().getBreakerDirection(), Breaker::E_BreakerDirection::SlidingRight);
  // His side changes at the cut, long before the glide has brought him over.
  EXPECT_EQ(breaker().getBreakerState(), Side::Right);

  float y = breaker().y();
  for (int step = 0; step < 60; ++step) {
    if (step == 10) {  // coming upright too early must not fling him away
      breaker().stopAllActions();
      breaker().setRotation(0);
    }
    steps(1);
    EXPECT_NEAR(breaker().y(), y, 15);
    y = breaker().y();
  }
  // The glide ends 160 px beyond the column's edge at 50, with no further touch.
  EXPECT_NEAR(breaker().x(), 50 + 160, 4);
  EXPECT_EQ(breaker().getBreakerDirection(), Breaker::E_BreakerDirection::Still);
}

TEST_F(ColumnCutterTest, ABounceTurnsItsLineDeadlyAndEvenNoScoreGetsAContinue) {
  begin("BreakLiner");
  const auto longBounceAhead = [&] {
    // The line must reach at least 150 px above the impact, so that the second dash still meets
    // the same one.
    return target() && target()->getLineType() == Bounce &&
           target()->worldBox().top() > breaker().impactPoint().y + 150;
  };
  ASSERT_TRUE(waitUntil(longBounceAhead, 120));
  const Ref<BreakLine> line(target());
  const float length = line->height();
  dash();
  // He is thrown back on the left, and the line keeps its whole length, unlike after a cut.
  EXPECT_LT(breaker().x(), -50);
  EXPECT_EQ(line->height(), length);
  EXPECT_THAT(line->picture(), testing::HasSubstr("dreak_03"));

  ASSERT_EQ(target(), line.get());
  dash();
  EXPECT_FALSE(alive());
  // There is an offer to decline even at a score of 0, as a bounce gives no point.
  declineContinue();
  expectResult();
  EXPECT_EQ(score(), 0);
}

TEST_F(ColumnCutterTest, ADeadlyFirstDashLeavesNoGlideBehind) {
  begin("BreakLiner");
  ASSERT_TRUE(waitUntil([&] { return facing(Deadly); }, 60));
  const float x = breaker().x();
  dash();
  seconds(0.5f);
  EXPECT_FALSE(alive());
  // A glide left running would have moved him in that half second.
  EXPECT_EQ(breaker().x(), x);
}

TEST_F(ColumnCutterTest, AFlippingLineShowsEachSideItsThornsInTurn) {
  BreakLine* line = emptyScene().addChild(make<BreakLine>(Flipping, 200));
  // A quarter second first, then half a second each, puts the looks at 0.25, 0.75 and 1.25 s, and
  // the line has turned over between them.
  seconds(0.25f);
  for (const float scale : {-1, 1, -1}) {
    EXPECT_EQ(line->scaleX(), scale);
    EXPECT_EQ(line->faceTowards(Side::Left), scale < 0 ? Deadly : Bounce);
    EXPECT_EQ(line->faceTowards(Side::Right), scale < 0 ? Bounce : Deadly);
    seconds(0.5f);
  }
}

TEST_F(ColumnCutterTest, PickUpsAreTakenOnceAndOnlyAStarScores) {
  begin("BreakLiner");
  for (const auto& [picture, points] : {std::pair{"star.png", 2}, {"Xigua", 0}}) {
    // Copies the picture into the lambda by name, and answers with the sprite so that it serves
    // both as the condition and as the way to the pick-up.
    const auto inColumn = [&, picture = picture]() -> Sprite* {
      for (Sprite* sprite : findAll<Sprite>(find<Column>())) {
        if (sprite->picture().find(picture) != std::string::npos) return sprite;
      }
      return nullptr;
    };
    ASSERT_TRUE(playUntil(inColumn, [&] { playSafely(); }));
    const int before = score();
    // Puts the pick-up right where he collects, as waiting for a meeting by chance could take
    // long. The point has to be in the column's own coordinates.
    inColumn()->setPosition(find<Column>()->worldToLocal(breaker().pickPoint()));
    steps(2);
    EXPECT_FALSE(inColumn());
    EXPECT_EQ(score(), before + points);
  }
  // Leaves time for a second count of the same watermelon to show.
  seconds(6);
  EXPECT_EQ(watermelonsWon(), 1);
}

}  // namespace
}  // namespace mv::column_cutter

/*
 * Plays the skewer game by forecasting when a falling piece will cross the path of the stick, and
 * checks bombs, dropped food, a continue and the resting stick. falling() finds the piece that is
 * not yet on the skewer, stab() or letFall() deals with it, and playWhile() chooses between them
 * until the test has what it wants.
 */
#include "games/timing/skewer/MakeTusokLayer.h"
#include "tests/support/GameTest.h"

namespace mv::skewer {
namespace {

class SkewerTest : public GameTest {
 protected:
  void start() {
    begin("MakeTusok");
    review("skewer-start");
    tap(windowCentre());
  }

  Tusok* falling() {
    for (Tusok* piece : findAll<Tusok>()) {
      if (piece->parent() != find<Skewer>()) return piece;
    }
    return nullptr;
  }

  // Thrusts so that the tip and the piece meet.
  void stab() {
    const Ref<Tusok> piece = falling();
    const Vec2 tip = findPicture("Stick_2")->worldPosition();
    const float reach = piece->x() - tip.x;
    // The tip covers 2000 pixels a second at 60 steps a second: a reach of 200 takes 6 steps, and
    // 2 are added.
    const float stepsToGetThere = reach / 2000 * 60 + 2;
    float lastY = piece->y();
    ASSERT_TRUE(waitUntil([&] {
      // How far the piece fell since the last look; the first look gives 0.
      const float speed = std::exchange(lastY, piece->y()) - piece->y();
      // The stick climbs 0.75 for each pixel across, so at a reach of 200 it meets the piece 150
      // above the resting tip.
      return piece->y() - speed * stepsToGetThere < tip.y + 0.75f * reach;
    }));
    tap(windowCentre());
    if (score() == 8) review("skewer-middle");
    seconds(0.6f);
  }

  void letFall() {
    const Ref<Tusok> piece = falling();
    ASSERT_TRUE(waitUntil([&] { return piece->y() <= 0; }));
  }

  // Catches all but the bombs.
  void playWhile(const Condition& wanted) {
    for (int pieces = 0; wanted() && !HasFailure(); ++pieces) {
      ASSERT_LT(pieces, 200);
      ASSERT_FALSE(heard("Card_error"));
      // Counted before the stab, while the piece is still the falling one.
      watermelons_ += falling()->isWatermelon();
      falling()->isBomb() ? letFall() : stab();
    }
  }

  int watermelons_ = 0;
};

TEST_F(SkewerTest, ABombEndsALongRunWhichGoesOnOnceAndIsSaved) {
  start();
  // Goes on until there are 15 points, a watermelon has been caught and a bomb is on its way,
  // which is then stabbed on purpose.
  playWhile([&] { return score() < 15 || watermelons_ == 0 || !falling()->isBomb(); });
  EXPECT_EQ(std::ssize(findAll<Tusok>(find<Skewer>())), score());
  stab();
  EXPECT_TRUE(heard("Earth_bomb"));
  EXPECT_FALSE(falling());
  review("skewer-bomb");
  EXPECT_EQ(watermelonsWon(), watermelons_);

  acceptContinue();
  forgetLogs();
  // The goal is fixed when the lambda is made, two points above the score kept by the continue.
  playWhile([&, goal = score() + 2] { return score() < goal; });
  ASSERT_TRUE(waitUntil([&] { return runHasEnded(); }, 30));
  expectResult();
  seconds(3);
  review("skewer-end");
}

TEST_F(SkewerTest, DroppedFoodEndsTheRunAndNinePointsGetNoContinue) {
  start();
  playWhile([&] { return score() < 9; });
  ASSERT_TRUE(waitUntil([&] { return runHasEnded(); }, 30));
  EXPECT_TRUE(falling()->mustBeCaught());
  EXPECT_EQ(score(), 9);
  expectResult();
}

TEST_F(SkewerTest, TheRestingTipReachesNoPieceHoweverItIsTurned) {
  begin("MakeTusok");
  const Vec2 tip = findPicture("Stick_2")->worldPosition();
  EXPECT_LT(tip.distanceTo({200, 426}), 0.5f);
  for (int kind = 0; kind <= Tusok::kWatermelon; ++kind) {
    Tusok* piece = scene().addChildAt(make<Tusok>(kind, 0), {280, 400});
    // Turned by 45 degrees, a square reaches furthest to the side, about 1.4 times as far as when
    // upright.
    piece->setRotation(45);
    EXPECT_FALSE(find<Skewer>()->tipTouches(*piece)) << kind;
  }
}

}  // namespace
}  // namespace mv::skewer

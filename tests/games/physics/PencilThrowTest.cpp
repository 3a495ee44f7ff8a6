/*
 * Plays the pencil throwing game by measuring the target's spin and predicting which pencils will
 * cross the line of a throw. throwWhen() waits for a condition on that prediction and then taps,
 * so throwIntoAGap() and throwAtAPencil() differ only in what they wait for. The other tests move
 * pencils by hand to get collisions that are hard to time, and the spin's speed is checked by
 * level.
 */
#include "engine/physics/Body.h"
#include "games/physics/pencil_throw/PenGame.h"
#include "games/physics/pencil_throw/Rules.h"
#include "tests/support/GameTest.h"

namespace mv::pencil_throw {
namespace {

class PencilThrowTest : public GameTest {
 protected:
  // The last target found is taken as the current one.
  Target* target() { return findAll<Target>().back(); }

  // Degrees a step, once a target is in place and turning.
  float watchSpin() {
    EXPECT_TRUE(waitUntil([&] { return target()->x() == windowWidth() / 2 && target()->pencilsLeft() > 0; }));
    steps(2);
    const float before = target()->rotation();
    steps(1);
    return target()->rotation() - before;
  }

  // How near, in degrees, such a thing comes to the line of a throw made now, between two steps of its
  // flight.
  float clearance(std::string_view picture, float spin, int from, int to) {
    float least = 180;
    for (Node* thing : findPictures(picture)) {
      if (thing->parent() != target()) continue;
      for (int step = from; step <= to; ++step) {
        // The line of the throw is at 180 degrees. A target at 100 with a pencil at 50, turning 2
        // a step, has it at 176 after 13 steps, 4 degrees off.
        const float angle = target()->rotation() + thing->rotation() + spin * step;
        least = std::min(least, std::abs(std::remainder(angle - 180, 360.f)));
      }
    }
    // Stays at 180 when nothing of the kind is stuck in the target.
    return least;
  }
  // In a window 960 high this is 270 / 55.6 = 4.86, so 5 steps.
  static int stepsToRim() { return static_cast<int>(std::ceil((windowHeight() - 690) / 55.6f)); }

  void throwWhen(const std::function<bool(float spin)>& ready) {
    const float spin = watchSpin();
    ASSERT_TRUE(waitUntil([&] { return ready(spin); }));
    tap({100, 200});
    seconds(0.25f);
  }
  void throwIntoAGap() {
    // Keeps a range of steps clear, as the flight time is only an estimate: steps 2 to 6 when the
    // rim is 5 away.
    throwWhen([&](float spin) { return clearance("pen.png", spin, stepsToRim() - 3, stepsToRim() + 1) > 9; });
  }
  void throwAtAPencil() {
    throwWhen([&](float spin) { return clearance("pen.png", spin, stepsToRim() - 1, stepsToRim() - 1) < 2; });
  }
};

TEST_F(PencilThrowTest, ARunGoesOnAfterAContinueAndEndsWithItsScoreSaved) {
  begin("Pen");
  review("pencils-start");
  for (int thrown = 0; thrown < 24; ++thrown) throwIntoAGap();
  ASSERT_EQ(score(), 24);
  watchSpin();
  review("pencils-middle");

  const int left = target()->pencilsLeft();
  const float spin = watchSpin();
  throwAtAPencil();
  acceptContinue();
  // The earlier throws made the same sound, so they must be forgotten before the tap.
  forgetLogs();
  tap({100, 200});
  EXPECT_FALSE(heard("1010_up")) << "thrown while it blinks";
  seconds(0.6f);
  // The pencil that crashed is not taken off the number left.
  EXPECT_EQ(target()->pencilsLeft(), left);
  EXPECT_NEAR(watchSpin(), spin, 0.01);
  throwIntoAGap();
  EXPECT_EQ(score(), 25);

  throwAtAPencil();
  expectResult();
  seconds(3);
  review("pencils-end");
}

TEST_F(PencilThrowTest, APencilThatMeetsTargetAndPencilAtOnceOnlyCrashes) {
  begin("Pen");
  watchSpin();
  target()->stopSpin();
  target()->setRotation(180);
  for (Node* pencil : findPictures("pen.png")) {
    if (bodyOf(*pencil) && bodyOf(*pencil)->masks.category == kThrownPencil) {
      // Brings the top of the pencil 10 px past the hit point, where a stuck pencil also is after
      // the half turn, so both contacts come together.
      pencil->setY(target()->hitPoint().y + 10 - pencil->height());
    }
  }
  expectResult();
  EXPECT_EQ(score(), 0);
}

TEST_F(PencilThrowTest, ACrashDuringTheSlideInLeavesTheTargetInPlaceAndStill) {
  startGame("Pen");
  for (Node* pencil : findPictures("pen.png")) {
    if (pencil->parent() != target()) pencil->setY(target()->y() + 120);  // in the way of the topmost pencil
  }
  seconds(0.9f);
  EXPECT_TRUE(heard("Card_error"));
  EXPECT_EQ(target()->x(), windowWidth() / 2);
  // The slide still finishes, but the spin must not begin.
  EXPECT_EQ(target()->rotation(), 0);
}

TEST(PencilRulesTest, TargetsSpeedUpFromLevelFiveToFourteen) {
  // Each level from 5 on takes 0.02 off: level 14 is 0.4 - 10 * 0.02 = 0.2, and it stays there.
  for (const auto& [level, period] : {std::pair{1, 0.4f}, {4, 0.4f}, {5, 0.38f}, {14, 0.2f}, {30, 0.2f}}) {
    EXPECT_NEAR(spinPeriod(level), period, 1e-5) << level;
  }
}

}  // namespace
}  // namespace mv::pencil_throw

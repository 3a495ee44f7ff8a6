/*
 * Drives the loop game with a planner that looks 100 steps ahead. At each glance dodge() measures
 * how the other cars moved in one step, extends that into a forecast, simulates pedal plans for
 * the player against it and presses the first pedal of the best one. The player and the ring
 * traffic circle different hubs, so clashes arise where their rings meet. The remaining tests
 * cover the pedals' limits and repeated hits.
 */
#include <array>
#include <map>

#include "engine/audio/Audio.h"
#include "games/physics/loop_drive/Driver.h"
#include "tests/support/GameTest.h"

namespace mv::loop_drive {
namespace {

enum class Pedal { None, Brake, Gas };

// The planner's model of one step. With no pedal the speed drifts to 0.3 and then flips between
// about 0.30 and 0.31, as it moves by 0.01 at every step.
float speedAfter(Pedal pedal, float speed) {
  if (pedal == Pedal::Brake) return std::max(speed * 0.95f, 0.08f);
  if (pedal == Pedal::Gas) return std::min(speed + 0.01f, 0.7f);
  return speed + (speed <= 0.3f ? 0.01f : -0.01f);
}

// A car as two discs, with a little room to spare.
struct Outline {
  Vec2 centre;
  Vec2 heading;

  bool grazes(const Outline& other) const {
    // The disc centres lie 18 px from the middle of each car, so cars over 100 px apart keep at
    // least 64 px between discs and cannot graze.
    if (centre.distanceTo(other.centre) > 100) return false;
    for (const float end : {-18, 18}) {
      for (const float otherEnd : {-18, 18}) {
        if ((centre + heading * end).distanceTo(other.centre + other.heading * otherEnd) < 50) return true;
      }
    }
    return false;
  }
};

// The heading is square to the spoke. Its sign doesn't matter, because the outline is the same at
// both ends.
Outline onRing(Vec2 hub, Vec2 spoke) { return {hub + spoke, Vec2(-spoke.y, spoke.x).normalized()}; }

constexpr int kLookAhead = 100;  // steps
using Forecast = std::array<std::vector<Outline>, kLookAhead>;

class LoopDriveTest : public GameTest {
 protected:
  void beginAtTheLine() {
    begin("LoopDrive");
    player = dynamic_cast<Driver*>(findPicture("Car_1"));
  }

  Vec2 placeOf(Pedal pedal) {
    return findPicture(pedal == Pedal::Gas ? "Car_Forward" : "Car_Brake")->worldPosition();
  }

  // Lifts the old pedal before pressing the new one, so at most one is held.
  void press(Pedal pedal) {
    if (pedal == held) return;
    if (held != Pedal::None) fingerUp(placeOf(held), 1);
    if (pedal != Pedal::None) fingerDown(placeOf(pedal), 1);
    held = pedal;
  }

  std::vector<Driver*> traffic() {
    std::vector<Driver*> cars = findAll<Driver>();
    std::erase(cars, player);
    return cars;
  }

  // Where a car will be if it goes on as it did in the last step.
  Outline foresee(Driver* car, int stepsAhead) {
    const Vec2 now = car->position();
    // A car first seen in this step has no earlier place and is taken to stand still.
    const Vec2 before = lastSeen.contains(car) ? lastSeen[car] : now;
    if (car->crosses()) return {now + (now - before) * stepsAhead, {0, 1}};
    const Vec2 hub{windowWidth() / 2, windowHeight() - 374};
    // Carries the angle turned in the last step onwards: 2 degrees a step is 60 degrees after 30
    // steps.
    return onRing(hub, (now - hub).rotated((before - hub).angleTo(now - hub) * stepsAhead));
  }

  // For how many steps the way is clear, with one pedal for so many steps and then another.
  int clearSteps(const Forecast& forecast, Pedal first, int steps, Pedal then) {
    const Vec2 hub{windowWidth() / 2, windowHeight() - 659};
    Vec2 spoke = player->position() - hub;
    float speed = player->getCurSpeed();
    for (int step = 0; step < kLookAhead; ++step) {
      speed = speedAfter(step < steps ? first : then, speed);
      // Speed is in laps a second at 60 steps a second, so 0.3 turns the spoke by 1.8 degrees a
      // step.
      spoke = spoke.rotated(-2 * kPi * speed / 60);
      const Outline own = onRing(hub, spoke);
      // Entry 0 of the forecast is one step ahead, and the player has been moved once by then, so
      // both sides match in time.
      if (std::ranges::any_of(forecast[step], [&](const Outline& car) { return car.grazes(own); }))
        return step;
    }
    return kLookAhead;
  }

  // Tries 45 plans and returns only the first pedal, since the next glance plans afresh. Gas comes
  // first and the first fully clear plan wins, so the car is quick when the road allows it. With
  // no clear plan, the one that lasts longest decides.
  Pedal safestPedal(const Forecast& forecast) {
    Pedal best = held;
    int longest = -1;
    for (const Pedal first : {Pedal::Gas, Pedal::None, Pedal::Brake}) {
      for (const Pedal then : {Pedal::Gas, Pedal::None, Pedal::Brake}) {
        for (const int steps : {8, 16, 28, 42, 60}) {
          const int clear = clearSteps(forecast, first, steps, then);
          if (clear == kLookAhead) return first;
          if (clear > longest) std::tie(longest, best) = std::pair(clear, first);
        }
      }
    }
    return best;
  }

  // Ten glances a second.
  void dodge() {
    steps(3);
    // The places must be exactly one step old when the forecast is made, and cars that have left
    // must not linger in the map.
    lastSeen.clear();
    for (Driver* car : traffic()) lastSeen[car] = car->position();
    steps(1);
    Forecast forecast;
    for (Driver* car : traffic()) {
      for (int step = 0; step < kLookAhead; ++step) forecast[step].push_back(foresee(car, step + 1));
    }
    press(safestPedal(forecast));
  }

  // Some traffic leaves no way through, so like any player this one may need another go.
  bool lapInAFewTries(int laps) {
    for (int tries = 0; tries < 4; ++tries) {
      beginAtTheLine();
      forgetLogs();
      tap(windowCentre());
      EXPECT_TRUE(playUntil([&] { return score() == laps || heard("Car_crash"); }, [&] { dodge(); }, 90));
      if (!heard("Car_crash")) return score() == laps;
      // The finger has to come up before the next try begins, or press() would believe the pedal
      // still held.
      press(Pedal::None);
    }
    return false;
  }

  void driveBlindlyIntoACrash() {
    press(Pedal::None);
    // An earlier crash still in the log would end the wait at once.
    forgetLogs();
    ASSERT_TRUE(waitUntil([&] { return heard("Car_crash"); }, 120));
  }

  Driver* player = nullptr;
  Pedal held = Pedal::None;
  std::map<Driver*, Vec2> lastSeen;
};

TEST_F(LoopDriveTest, AWatchfulDriverLapsThroughTheTrafficAndGoesOnAfterACrash) {
  beginAtTheLine();
  review("loop-start");
  tap(windowCentre());
  seconds(0.5f);
  EXPECT_EQ(score(), 0) << "leaving the line is no lap";
  ASSERT_TRUE(lapInAFewTries(10));
  review("loop-middle");
  EXPECT_GT(watermelonsWon(), 0);

  driveBlindlyIntoACrash();
  seconds(0.4f);
  review("loop-crash");
  acceptContinue();
  const Vec2 wreck = player->position();
  // The car must set off again without a tap.
  steps(5);
  EXPECT_NE(player->position(), wreck);
  EXPECT_THAT(audio().loopingEffects(), testing::SizeIs(1));

  driveBlindlyIntoACrash();
  expectResult();
  EXPECT_THAT(audio().loopingEffects(), testing::IsEmpty());
  seconds(3);
  review("loop-end");
}

TEST_F(LoopDriveTest, ThePedalsKeepToTheirLimitsAndSlidingOffLeavesOneOn) {
  beginAtTheLine();
  fingerDown(placeOf(Pedal::Brake));
  // Lifting elsewhere leaves the brake on, which the speed of 0.08 then shows.
  fingerUp(windowCentre());
  traffic().at(0)->stopAllActions();  // it never sets off, so the road is clear
  seconds(0.5f);
  EXPECT_FLOAT_EQ(player->getCurSpeed(), 0.08f);
  tap(placeOf(Pedal::Brake));
  // From 0.08 to 0.3 takes 22 steps of 0.01, and 0.4 s gives 24. The tolerance covers the flip
  // around 0.3.
  seconds(0.4f);
  EXPECT_NEAR(player->getCurSpeed(), 0.3, 0.011);
  press(Pedal::Gas);
  // Forty steps lead from 0.3 to 0.7, so a second is ample.
  seconds(1);
  EXPECT_FLOAT_EQ(player->getCurSpeed(), 0.7f);
}

TEST_F(LoopDriveTest, ACarStillBlinkingInWaitsOutACrashAndASecondHitCountsForNothing) {
  beginAtTheLine();
  tap(windowCentre());
  Driver* car = traffic().at(0);
  // Puts the car on the player and takes it away again, twice, with steps between so that each
  // contact can be noticed.
  for (int hit = 0; hit < 2; ++hit) {
    car->setPosition(player->position());
    steps(3);
    car->setPosition(windowCentre());
    steps(3);
  }
  seconds(0.7f);
  EXPECT_EQ(car->position(), windowCentre());
  EXPECT_EQ(timesHeard("Car_crash"), 1);
  expectResult();
}

}  // namespace
}  // namespace mv::loop_drive

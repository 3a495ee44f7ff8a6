#include <map>

#include "engine/audio/Audio.h"
#include "games/physics/loop_drive/Driver.h"
#include "tests/support/GameTest.h"

namespace mv::loop_drive {
namespace {

enum class Pedal { None, Brake, Gas };

class LoopDriveTest : public GameTest {
 protected:
  void beginAtTheLine() {
    begin("LoopDrive");
    player = dynamic_cast<Driver*>(findPicture("Car_1"));
  }

  Vec2 placeOf(Pedal pedal) {
    return findPicture(pedal == Pedal::Gas ? "Car_Forward" : "Car_Brake")->worldPosition();
  }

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
  Vec2 foresee(Driver* car, int stepsAhead) {
    const Vec2 now = car->position();
    const Vec2 before = lastSeen.contains(car) ? lastSeen[car] : now;
    if (car->crosses()) return now + (now - before) * stepsAhead;
    const Vec2 hub{windowWidth() / 2, windowHeight() - 374};
    return hub + (now - hub).rotated((before - hub).angleTo(now - hub) * stepsAhead);
  }

  // The nearest miss in the next second, with one pedal for so many steps and then another.
  float clearance(const std::vector<Driver*>& cars, Pedal first, int steps, Pedal then) {
    const Vec2 hub{windowWidth() / 2, windowHeight() - 659};
    Vec2 spoke = player->position() - hub;
    float speed = player->getCurSpeed();
    float nearest = 105;
    for (int step = 1; step <= 70; ++step) {
      switch (step <= steps ? first : then) {
        case Pedal::None: speed += speed <= 0.3f ? 0.01f : -0.01f; break;
        case Pedal::Brake: speed = std::max(speed * 0.95f, 0.08f); break;
        case Pedal::Gas: speed = std::min(speed + 0.01f, 0.7f); break;
      }
      spoke = spoke.rotated(-2 * kPi * speed / 60);
      for (Driver* car : cars) nearest = std::min(nearest, foresee(car, step).distanceTo(hub + spoke));
    }
    return nearest;
  }

  void dodge() {
    const std::vector<Driver*> cars = traffic();
    Pedal best = held;
    float widest = 0;
    for (const Pedal first : {Pedal::None, Pedal::Gas, Pedal::Brake}) {
      for (const Pedal then : {Pedal::Gas, Pedal::Brake}) {
        for (const int steps : {20, 45}) {
          const float room =
              clearance(cars, first, steps, then) + (first == held && first != Pedal::Brake ? 1 : 0);
          if (room > widest) std::tie(widest, best) = std::pair(room, first);
        }
      }
    }
    press(best);
    lastSeen.clear();
    for (Driver* car : cars) lastSeen[car] = car->position();
  }

  void driveBlindlyIntoACrash() {
    press(Pedal::None);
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
  ASSERT_TRUE(playUntil([&] { return score() == 12; }, [&] { dodge(); }, 90));
  ASSERT_TRUE(playUntil([&] { return player->y() > windowHeight() - 600; }, [&] { dodge(); }));
  review("loop-middle");
  EXPECT_GT(watermelonsWon(), 0);

  driveBlindlyIntoACrash();
  seconds(0.4f);
  review("loop-crash");
  acceptContinue();
  const int before = score();
  ASSERT_TRUE(playUntil([&] { return score() > before; }, [&] { dodge(); }, 10));

  driveBlindlyIntoACrash();
  expectResult();
  EXPECT_THAT(audio().loopingEffects(), testing::IsEmpty());
  seconds(3);
  review("loop-end");
}

TEST_F(LoopDriveTest, ThePedalsKeepToTheirLimitsAndSlidingOffLeavesOneOn) {
  beginAtTheLine();
  fingerDown(placeOf(Pedal::Brake));
  fingerUp(windowCentre());
  traffic().at(0)->stopAllActions();  // it never sets off, so the road is clear
  seconds(0.5f);
  EXPECT_FLOAT_EQ(player->getCurSpeed(), 0.08f);
  tap(placeOf(Pedal::Brake));
  seconds(0.4f);
  EXPECT_NEAR(player->getCurSpeed(), 0.3, 0.011);
  press(Pedal::Gas);
  seconds(1);
  EXPECT_FLOAT_EQ(player->getCurSpeed(), 0.7f);
}

TEST_F(LoopDriveTest, ACarStillBlinkingInWaitsOutACrashAndASecondHitCountsForNothing) {
  beginAtTheLine();
  tap(windowCentre());
  Driver* car = traffic().at(0);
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

/*
 * Flies the cave helicopter by looking ahead, and checks its sections, sounds, continue and
 * speeds. On each beat flyUntilScore() reads the real position, compares the prospects of finger
 * down and finger up, sends a touch if the finger must change, and advances `felt` by as many
 * steps as the game. The real speed is never read, so `felt` must be reset whenever a flight ends,
 * as letGoAndCrash() does.
 */
#include "engine/audio/Audio.h"
#include "engine/skeleton/Skeleton.h"
#include "games/action/cave_copter/HellyCopterLayer.h"
#include "tests/games/action/CavePilot.h"
#include "tests/support/GameTest.h"

namespace mv::cave_copter {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CaveCopterTest : public GameTest {
 protected:
  void SetUp() override {
    begin("Hellycophter");
    heli = findPicture("pix1")->parent();
  }

  // How many ways lead on to the edge of the screen after this move; far more if one takes a pick-up.
  int prospects(bool down) {
    // Returns 0 if the first beat already comes too close to something. Otherwise it counts the
    // distinct states that reach the right edge, and adds 1000 for each that gets there after
    // passing a watermelon at its height. Melons behind the helicopter or beyond the window are
    // left out.
    CavePilot pilot(12);
    for (const HellyCopterCSB* section : findAll<HellyCopterCSB>())
      pilot.see(*section, section->worldPosition());
    Copter copter = felt;
    if (!pilot.fly(copter, down)) return 0;
    const auto ways = [&](std::vector<Copter> from) {
      return std::ssize(pilot.reach(std::move(from), windowWidth()));
    };

    int count = ways({copter});
    for (const Node* melon : findPictures("universal_Xigua")) {
      const Vec2 place = melon->worldPosition();
      if (melon->tag() != HellyCopterCSB::kWatermelon || place.x < felt.position.x || place.x > windowWidth())
        continue;
      std::vector<Copter> takers = pilot.reach({copter}, place.x - 25);
      std::erase_if(takers, [&](const Copter& taker) { return std::abs(taker.position.y - place.y) > 35; });
      count += 1000 * ways(takers);
    }
    return count;
  }

  void flyUntilScore(int target) {
    while (score() < target && heli->visible()) {
      felt.position = heli->worldPosition();
      // The first beat of a flight always presses, since a touch is what sets the helicopter off.
      // On a tie the finger stays up.
      const bool down = !std::exchange(airborne, true) || prospects(true) > prospects(false);
      const bool changes = down != felt.flight.holding();
      if (changes) touch(down ? TouchPhase::Began : TouchPhase::Ended, windowCentre());
      // A touch takes one step of its own, so nine more complete the beat. `felt` then makes the
      // same ten, and the two stay together.
      steps(CavePilot::kBeat - changes);
      felt.setFinger(down);
      for (int i = 0; i < CavePilot::kBeat; ++i) felt.step();
      noteSections();
    }
    // Exact, so it fails after a crash as well as after an overshoot.
    ASSERT_EQ(score(), target);
  }

  void noteSections() {
    for (const HellyCopterCSB* section : findAll<HellyCopterCSB>()) {
      const std::string& path = section->root().name();
      // The number follows the last underscore: "HellyCopter_12" gives 12. A section seen on many
      // beats has the same x each time and so fills one entry.
      layouts[section->x()] = std::stoi(path.substr(path.rfind('_') + 1));
    }
  }

  void letGoAndCrash() {
    if (felt.flight.holding()) fingerUp(windowCentre());
    felt = {};
    airborne = false;
    ASSERT_TRUE(waitUntil([&] { return !heli->visible(); }, 3));
    EXPECT_THAT(audio().loopingEffects(), testing::IsEmpty());
  }

  Node* heli = nullptr;
  Copter felt;  // the player's sense of the helicopter's speed
  bool airborne = false;
  std::map<float, int> layouts;  // by their place in the cave
};

TEST_F(CaveCopterTest, APilotFliesEverySectionContinuesAndEndsWithTheSecondsSaved) {
  review("cave-start");
  for (int seconds = 6; seconds <= 36; seconds += 5) {
    flyUntilScore(seconds);
    review("cave-middle-" + std::to_string(seconds));
  }
  std::vector<int> order;
  for (const auto& [x, number] : layouts) order.push_back(number);
  ASSERT_GE(order.size(), 14u);
  // The first three sections come in a fixed order. The next eleven are shuffled, so they are
  // sorted to show that each layout occurs exactly once.
  std::sort(order.begin() + 3, order.begin() + 14);
  order.resize(14);
  EXPECT_THAT(order, ElementsAre(1, 2, 3, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
  while (watermelonsWon() == 0 && score() < 200) ASSERT_NO_FATAL_FAILURE(flyUntilScore(score() + 1));
  EXPECT_GT(watermelonsWon(), 0);

  letGoAndCrash();
  const int atCrash = score();
  acceptContinue();
  seconds(3);
  review("cave-continue");
  EXPECT_EQ(score(), atCrash);
  // The helicopter waits here until it is touched, which is why three seconds have added nothing
  // to the score.
  EXPECT_NEAR(heli->worldPosition().distanceTo({windowWidth() / 4, windowHeight() / 2}), 0, 0.01);
  flyUntilScore(atCrash + 5);

  letGoAndCrash();
  expectResult();
  seconds(3);
  review("cave-end");
}

TEST_F(CaveCopterTest, OneLoopPlaysHoweverManyFingersAndHoldingOnEndsInTheRoof) {
  fingerDown(windowCentre(), 0);
  fingerDown(windowCentre(), 1);
  EXPECT_THAT(audio().loopingEffects(), ElementsAre(HasSubstr("Propeller")));
  fingerUp(windowCentre(), 0);
  fingerUp(windowCentre(), 1);
  EXPECT_THAT(audio().loopingEffects(), ElementsAre(HasSubstr("Engine_loop")));

  hold(windowCentre(), 1.5f);
  EXPECT_TRUE(heard("Floors_die"));
  EXPECT_THAT(audio().loopingEffects(), testing::IsEmpty());
  expectResult();
}

TEST(CaveFlightTest, OnlyALongHoldCarriesOnUpwardsAndBothSpeedsAreCapped) {
  const auto speedAfter = [](int held, int released) {
    Flight flight;
    float speed = 0;
    flight.press();
    for (int i = 0; i < held; ++i) speed = flight.advance(1 / 60.f);
    flight.release();
    for (int i = 0; i < released; ++i) speed = flight.advance(1 / 60.f);
    return speed;
  };
  // The limit for a long hold lies between 11 and 13 steps, about 0.2 s. The two results differ by
  // exactly 7, the greatest climbing speed: 7 - 1.45 = 5.55, against 0 - 1.45.
  EXPECT_FLOAT_EQ(speedAfter(11, 1), -1.45f);
  EXPECT_FLOAT_EQ(speedAfter(13, 1), 5.55f);
  EXPECT_EQ(speedAfter(60, 0), 7);
  EXPECT_EQ(speedAfter(60, 60), -8.5f);
}

}  // namespace
}  // namespace mv::cave_copter

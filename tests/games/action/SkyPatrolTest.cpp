#include "games/action/sky_patrol/AircraftWarsGame.h"
#include "tests/support/GameTest.h"

namespace mv::sky_patrol {
namespace {

class SkyPatrolTest : public GameTest {
 protected:
  static constexpr float kFingerSpeed = 12;   // px per step
  static constexpr float kRoomToDodge = 150;  // px from a side, where a bird can corner the plane
  static constexpr int kHorizon = 90;         // steps that the player looks ahead
  static constexpr int kEnoughSteps = 40;     // to get out of the way of anything new
  static constexpr float kMargin = 6;         // px
  static constexpr int kVolleySteps = 12;     // from one volley to the next

  void takeOff() {
    begin("AircraftWars");
    review("sky-patrol-start");
    fingerDown(finger_ = windowCentre());
  }

  Plane* plane() { return find<Plane>(); }
  bool crashed() { return !plane() || plane()->movementName().starts_with("crash"); }

  // One step of dragging.
  void flyTowards(Vec2 goal) {
    const Vec2 way = (goal - plane()->position()) / 1.2f;
    fingerMove(finger_ += way.normalized() * std::min(way.length(), kFingerSpeed));
  }

  // How good it is to fly there: under far birds, which the guns will meet, towards a pick-up and away from
  // the sides, where a bird can corner the plane.
  static float meritOf(Vec2 here, float x, const std::vector<Aircraft*>& birds, const Prop* prop) {
    float merit =
        -std::abs(x - here.x) / 10 - std::max(0.f, kRoomToDodge - std::min(x, windowWidth() - x)) * 3;
    if (prop && prop->y() < here.y + 250) merit -= std::abs(prop->x() - x);
    for (const Aircraft* bird : birds) {
      if (bird->box().bottom() - here.y > 230 && bird->y() < windowHeight())
        merit += std::max(0.f, 100 - std::abs(bird->x() - x) * 2);
    }
    return merit;
  }

  // A player sees which way each bird goes, and how fast.
  struct Seen {
    const Aircraft* bird;
    Vec2 at, pace;  // px a step
  };
  std::vector<Seen> watch(const std::vector<Aircraft*>& birds) {
    std::vector<Seen> seen;
    for (const Aircraft* bird : birds) {
      const auto before = std::ranges::find(seen_, bird, &Seen::bird);
      Vec2 pace = before == seen_.end() ? Vec2() : bird->position() - before->at;
      if (pace.length() > 40) pace = {};
      seen.push_back({bird, bird->position(), pace});
    }
    return seen_ = seen;
  }

  // How many steps, up to the horizon, the plane flies towards x before a bird that keeps its course meets
  // it. A bird that stays in the line of fire long enough to take the hits it has left is out of the way.
  int stepsClearTowards(Vec2 here, float x, const std::vector<Seen>& seen) {
    const Size core = plane()->size() * 0.6f;
    const float pace = kFingerSpeed * 1.2f;
    const float bulletPace = windowHeight() / 60;
    std::vector<int> underFire(seen.size());
    float planeX = here.x;
    for (int t = 1; t <= kHorizon; ++t) {
      planeX += std::clamp(x - planeX, -pace, pace);
      for (size_t i = 0; i < seen.size(); ++i) {
        if (underFire[i] < 0) continue;
        const Seen& s = seen[i];
        const Vec2 bird = s.at + s.pace * static_cast<float>(t);
        if (std::abs(bird.x - planeX) < s.bird->width() * 0.3f - 4 && bird.y < windowHeight()) {
          const float flight = (bird.y - here.y - 100) / (bulletPace - s.pace.y);
          if (++underFire[i] > kVolleySteps * s.bird->getHp() + flight) {
            underFire[i] = -1;
            continue;
          }
        }
        if (std::abs(bird.x - planeX) < (s.bird->width() + core.width) / 2 + kMargin &&
            std::abs(bird.y - here.y) < (s.bird->height() + core.height) / 2 + kMargin)
          return t;
      }
    }
    return kHorizon + 1;
  }

  // Flies well until the goal is met, for at most two minutes.
  [[nodiscard]] bool patrolUntil(const Condition& goal) {
    std::vector<float> columns;
    for (float x = 80; x <= windowWidth() - 80; x += 16) columns.push_back(x);
    for (int step = 0; step < 7200 && !crashed() && !goal(); ++step) {
      const Vec2 here = plane()->position();
      const std::vector<Aircraft*> birds = findAll<Aircraft>();
      const std::vector<Seen> seen = watch(birds);
      const Prop* prop = find<Prop>();
      // Time to spare comes first; among columns with enough of it, the best.
      const auto worth = [&](float x) {
        return std::min(stepsClearTowards(here, x, seen), kEnoughSteps) * 10000.f +
               meritOf(here, x, birds, prop);
      };
      flyTowards({std::ranges::max(columns, {}, worth), 150});
    }
    return goal();
  }

  // Along the top edge the guns are no help.
  void flyIntoABird() {
    for (int step = 0; step < 3600 && !crashed(); ++step) {
      const std::vector<Aircraft*> birds = findAll<Aircraft>();
      flyTowards({birds.empty() ? plane()->x() : birds.back()->x(), windowHeight()});
    }
    ASSERT_TRUE(crashed());
    fingerUp(finger_);
  }

  Vec2 finger_;
  std::vector<Seen> seen_;
};

TEST_F(SkyPatrolTest, ARunGoesOnAfterAContinueAndEndsWithItsScoreSaved) {
  takeOff();
  ASSERT_TRUE(patrolUntil([&] { return score() >= 50 && findAll<Aircraft>().size() >= 5; }))
      << "crashed at " << score();
  review("sky-patrol-middle");

  flyIntoABird();
  seconds(0.45f);
  review("sky-patrol-crash");
  acceptContinue();
  // The birds that are there when the new plane arrives go, though new ones may come in the same step.
  const int before = score();
  std::vector<Ref<Aircraft>> waiting;
  ASSERT_TRUE(waitUntil(
      [&] {
        if (score() > before) return true;
        const std::vector<Aircraft*> birds = findAll<Aircraft>();
        waiting.assign(birds.begin(), birds.end());
        return false;
      },
      1))
      << "the new plane arrives with a bomb";
  EXPECT_TRUE(heard("Earth_bomb"));
  ASSERT_FALSE(waiting.empty());
  EXPECT_TRUE(std::ranges::none_of(waiting, [](const Ref<Aircraft>& bird) { return bird->parent(); }));

  fingerDown(finger_);
  flyIntoABird();
  expectResult();
  EXPECT_EQ(timesHeard("Dual_die"), 2);
  seconds(3);
  review("sky-patrol-end");
}

TEST_F(SkyPatrolTest, ThePlaneOutrunsTheFingerButStaysInTheWindowAndAShortRunGetsNoContinue) {
  takeOff();
  const Vec2 start = plane()->position();
  fingerMove(finger_ + Vec2(50, -25));
  EXPECT_NEAR(plane()->position().distanceTo(start + Vec2(60, -30)), 0, 0.01);
  fingerMove(finger_ = {});
  EXPECT_EQ(plane()->box().origin(), Vec2());

  flyIntoABird();
  expectResult();
}

TEST_F(SkyPatrolTest, ABigBirdUsesUpTenBulletsAndIsWorthTen) {
  takeOff();
  Ref<Aircraft> big;
  const auto holdTheBigOneAndClearTheRest = [&] {
    for (Aircraft* bird : findAll<Aircraft>()) {
      if (bird->getPlaneState() != Aircraft::E_Plane_State::Big) bird->removeFromParent();
      if (bird->parent()) (big = bird)->setPosition(windowCentre() + Vec2(0, 200));
    }
  };
  ASSERT_TRUE(playUntil([&] { return big && !big->parent(); }, holdTheBigOneAndClearTheRest));
  EXPECT_EQ(timesHeard("Birds_hit"), 9);
  EXPECT_EQ(score(), 10);
}

// However many bullets strike home together, a step takes one bird down, and the next one the next.
TEST_F(SkyPatrolTest, BirdsShotInOneStepGoDownOneAStep) {
  takeOff();
  const auto smallBirds = [&] {
    std::vector<Aircraft*> birds = findAll<Aircraft>();
    std::erase_if(
        birds, [](const Aircraft* bird) { return bird->getPlaneState() != Aircraft::E_Plane_State::Small; });
    return birds;
  };
  ASSERT_TRUE(waitUntil([&] { return smallBirds().size() >= 2; }, 3));
  ASSERT_TRUE(waitUntil([&] { return findPictures("PlaneAttack_Bullet").size() >= 3; }, 1));
  const std::vector<Node*> bullets = findPictures("PlaneAttack_Bullet");
  const std::vector<Aircraft*> birds = smallBirds();
  for (int i = 0; i < 2; ++i) {
    bullets[i]->stopAllActions();
    bullets[i]->setPosition(plane()->position() + Vec2(i == 0 ? -150 : 150, 400));
    birds[i]->stopAllActions();
    birds[i]->setPosition(bullets[i]->position());
  }
  const int before = score();
  steps(1);
  EXPECT_EQ(score(), before + 1);
  steps(1);
  EXPECT_EQ(score(), before + 2);
}

TEST_F(SkyPatrolTest, EachPickUpDoesItsWorkAndTheGunsLastTenSeconds) {
  takeOff();
  const auto catchPropsAndKeepBirdsAway = [&] {
    for (Aircraft* bird : findAll<Aircraft>()) bird->setX(0);
    if (Prop* prop = find<Prop>()) {
      prop->stopAllActions();
      prop->setPosition(plane()->position());
    }
  };
  const auto playUntilHeard = [&](const char* sound) {
    return playUntil([&] { return heard(sound); }, catchPropsAndKeepBirdsAway);
  };
  ASSERT_TRUE(playUntilHeard("Earth_bomb"));
  EXPECT_EQ(watermelonsWon(), 1);
  EXPECT_GT(score(), 0);
  EXPECT_FALSE(find<Aircraft>());

  ASSERT_TRUE(playUntilHeard("Birds_shoot02"));
  forgetLogs();
  ASSERT_TRUE(
      playUntil([&] { return plane()->movementName() == "fire single"; }, catchPropsAndKeepBirdsAway));
  EXPECT_NEAR(timesHeard("Birds_shoot.mp3"), 51, 1);
}

// A bird is made from a registered animation only, and it is the spawner that gives it its kind.
TEST_F(SkyPatrolTest, ABirdNeedsItsAnimationAndStartsWithOneHitAndNoWorth) {
  begin("AircraftWars");
  EXPECT_EQ(Aircraft::create("no such bird"), nullptr);
  Aircraft* bird = Aircraft::create(Aircraft::breedOf(Aircraft::E_Plane_State::Big).skeleton);
  ASSERT_TRUE(bird);
  EXPECT_EQ(bird->getHp(), 1);
  EXPECT_EQ(bird->getEx(), 0);
}

TEST_F(SkyPatrolTest, AThemeWithoutARecordGetsThePlainSky) {
  options.store = {{"THEME", "withdrawn"}};
  options.theme = {};
  begin("AircraftWars");
  fingerDown(windowCentre());
  seconds(1);
  EXPECT_EQ(find<LayeredClouds>()->childCount(), 0);
}

}  // namespace
}  // namespace mv::sky_patrol

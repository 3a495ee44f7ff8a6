#include "games/action/sky_patrol/AircraftWarsGame.h"
#include "tests/support/GameTest.h"

namespace mv::sky_patrol {
namespace {

class SkyPatrolTest : public GameTest {
 protected:
  static constexpr float kFingerSpeed = 12;   // px per step
  static constexpr float kRoomToDodge = 150;  // px from a side, where a bird can corner the plane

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

  // How good it is to fly there: out of the way of close birds, under far ones, towards a pick-up and away
  // from the sides.
  static float meritOf(Vec2 here, float x, const std::vector<Aircraft*>& birds, const Prop* prop) {
    float merit =
        -std::abs(x - here.x) / 10 - std::max(0.f, kRoomToDodge - std::min(x, windowWidth() - x)) * 3;
    if (prop && prop->y() < here.y + 250) merit -= std::abs(prop->x() - x);
    for (const Aircraft* bird : birds) {
      const float above = bird->box().bottom() - here.y;
      const float aside = std::abs(bird->x() - x);
      const bool inTheWay = (bird->x() - here.x) * (bird->x() - x) < 0;
      if (bird->box().top() < here.y - 45 || bird->y() > windowHeight()) continue;
      if (above > 230) {
        merit += std::max(0.f, 100 - aside * 2);
      } else if (inTheWay || aside < bird->width() / 2 + 75) {
        merit -= 5000 - (inTheWay ? 0 : aside);
      }
    }
    return merit;
  }

  // Flies well until the goal is met, for at most two minutes.
  [[nodiscard]] bool patrolUntil(const Condition& goal) {
    std::vector<float> columns;
    for (float x = 80; x <= windowWidth() - 80; x += 16) columns.push_back(x);
    for (int step = 0; step < 7200 && !crashed() && !goal(); ++step) {
      const auto merit = [here = plane()->position(), birds = findAll<Aircraft>(),
                          prop = find<Prop>()](float x) { return meritOf(here, x, birds, prop); };
      flyTowards({std::ranges::max(columns, {}, merit), 150});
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
  const int before = score();
  ASSERT_TRUE(waitUntil([&] { return score() > before; }, 1)) << "the new plane arrives with a bomb";
  EXPECT_TRUE(heard("Earth_bomb"));
  EXPECT_FALSE(find<Aircraft>());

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

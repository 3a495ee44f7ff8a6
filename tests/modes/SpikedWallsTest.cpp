#include "modes/spiked_walls/ModeSpikes.h"
#include "tests/support/GameTest.h"

namespace mv::spiked_walls {
namespace {

// A steady beat of flaps, counted in steps.
struct Plan {
  int wait = 0;
  int period = 40;

  bool flapsAt(int step) const { return step >= wait && (step - wait) % period == 0; }
};

class SpikedWallsTest : public GameTest {
 protected:
  void start() {
    begin("ModeSpikes");
    bird_ = find<Ball54>();
  }

  std::vector<Sprite*> wallSpikes() {
    std::vector<Sprite*> spikes = findAll<Sprite>();
    std::erase_if(spikes, [](Sprite* spike) {
      return !spike->picture().ends_with("Obstacle.png") || std::fmod(spike->rotation(), 180) == 0 ||
             spike->y() == 0;
    });
    return spikes;
  }

  Node* pickUp() {
    auto* game = find<ModeSpikes>();
    return game->child(1) ? game->child(1) : game->child(2);
  }

  // How far from harm a plan keeps the bird up to the next wall and a little beyond. Among safe plans, those
  // that end near the middle height rate a little higher.
  float rate(Plan plan, const std::vector<Vec2>& spikes) {
    Vec2 at = bird_->position();
    Vec2 velocity = bird_->velocity;
    float least = 80;
    for (int step = 0, afterBounce = 0; afterBounce < 8 && least > 55; ++step) {
      if (plan.flapsAt(step)) velocity.y = 600;
      velocity.y -= 30;
      at += velocity / 60;
      if (afterBounce > 0) ++afterBounce;
      if (at.x <= 16 || at.x >= windowWidth() - 16) {
        at.x = std::clamp(at.x, 56.f, windowWidth() - 56);
        velocity.x = -velocity.x;
        afterBounce = 1;
      }
      least = std::min({least, at.y - 150, windowHeight() - 90 - at.y});
      for (Vec2 spike : spikes) least = std::min(least, at.distanceTo(spike));
    }
    return least > 55 ? least - std::abs(at.y - windowHeight() / 2) / 100 : 0;
  }

  Plan bestPlan() {
    std::vector<Vec2> spikes;
    for (Sprite* spike : wallSpikes())
      spikes.push_back({spike->x() < 100 ? 29 : windowWidth() - 29, spike->y()});
    Plan best;
    float bestRating = 0;
    for (int period = 8; period <= 60; period += 2) {
      for (int wait = 0; wait < 50; ++wait) {
        const float rating = rate({wait, period}, spikes);
        if (rating > bestRating) best = {wait, period};
        bestRating = std::max(bestRating, rating);
      }
    }
    return best;
  }

  // Plans each crossing as it begins. False if the bird dies first.
  bool flyUntil(const Condition& done) {
    for (int crossing = 0; crossing < 50 && bird_->alive && !done(); ++crossing) {
      const Plan plan = bestPlan();
      const float heading = bird_->velocity.x;
      for (int step = 0; bird_->velocity.x == heading && bird_->alive && !done(); ++step) {
        if (plan.flapsAt(step)) {
          flap();
          ++step;
        } else {
          steps(1);
        }
      }
    }
    return bird_->alive && done();
  }

  void flap() {
    fingerDown({300, 300});
    fingerUp({300, 300});
  }

  bool flyTo(int points) {
    return flyUntil([&] { return score() >= points; });
  }

  Ball54* bird_ = nullptr;
};

TEST_F(SpikedWallsTest, ARunGoesOnAfterAContinueAndEndsWithItsScoreSaved) {
  start();
  review("spikes-start");
  flap();
  ASSERT_TRUE(flyTo(13));
  ASSERT_TRUE(flyUntil([&] { return std::abs(bird_->x() - windowWidth() / 2) < 20; }));
  review("spikes-middle");
  EXPECT_EQ(score(), timesHeard("Cactus_score") + 2 * timesHeard("Stars"));

  ASSERT_TRUE(waitUntil([&] { return !bird_->alive; }));
  const int before = score();
  seconds(0.5f);
  review("spikes-death");
  acceptContinue();
  EXPECT_EQ(score(), before) << "a dead bird's bounces do not count";
  EXPECT_THAT(wallSpikes(), testing::IsEmpty());
  ASSERT_TRUE(waitUntil([&] { return bird_->velocity.y < 0; }));
  EXPECT_TRUE(bird_->visible());
  EXPECT_EQ(bird_->velocity.x, 400);
  ASSERT_TRUE(flyTo(before + 3));

  expectResult();
  seconds(3);
  review("spikes-end");
}

TEST_F(SpikedWallsTest, TheBirdWaitsForATapAndAShortRunGetsNoContinue) {
  start();
  seconds(2);
  EXPECT_EQ(bird_->position(), windowCentre() + Vec2(0, 90));
  flap();
  ASSERT_TRUE(waitUntil([&] { return !bird_->alive; }));
  forgetLogs();
  flap();
  EXPECT_FALSE(heard("Fly_fly"));
  expectResult();
}

TEST_F(SpikedWallsTest, PickUpsPayAndComeOnAlternateSides) {
  start();
  flap();
  int stars = 0;
  int melons = 0;
  for (int taken = 0; taken < 20; ++taken) {
    ASSERT_EQ(pickUp()->x(), taken % 2 == 0 ? windowWidth() - 150 : 150);
    ++(pickUp()->tag() == 2 ? stars : melons);
    bird_->setPosition(pickUp()->position());
    steps(1);
  }
  EXPECT_EQ(score(), 2 * stars);
  seconds(1);
  EXPECT_GT(melons, 0);
  EXPECT_GE(watermelonsWon(), melons);
}

TEST_F(SpikedWallsTest, ASpikeThatKillsWhileSlidingBlinksWhereItStands) {
  start();
  flap();
  ASSERT_TRUE(flyUntil([&] { return !wallSpikes().empty(); }));
  steps(6);
  const Ref<Sprite> killer = wallSpikes().front();
  bird_->setPosition({killer->x() < 100 ? 35 : windowWidth() - 35, killer->y()});
  ASSERT_TRUE(waitUntil([&] { return !bird_->alive; }, 0.1f));
  const Vec2 place = killer->position();
  EXPECT_TRUE(waitUntil([&] { return !killer->visible(); }, 0.5f));
  seconds(1.6f);
  EXPECT_TRUE(killer->visible());
  EXPECT_EQ(killer->position(), place);
}

}  // namespace
}  // namespace mv::spiked_walls

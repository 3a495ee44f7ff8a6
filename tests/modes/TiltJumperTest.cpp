#include <map>

#include "host/desktop/Hands.h"
#include "modes/tilt_jumper/Mode36.h"
#include "tests/support/GameTest.h"

namespace mv::tilt_jumper {
namespace {

TEST(TiltJumperMotionTest, EachLaunchHasItsHeightAndAFallMeetsThingsFromItsNinthStep) {
  for (const auto& [speed, height] : {std::pair(30.f, 323.f), {60, 719}, {160, 2050}}) {
    Motion motion;
    motion.launch(speed);
    float risen = 0;
    while (motion.rising()) risen += motion.step();
    EXPECT_NEAR(risen, height, 1);
    int fallSteps = 0;
    for (; !motion.falling(); ++fallSteps) motion.step();
    EXPECT_EQ(fallSteps, 9);
  }
}

// Plays with the desktop's arrow keys, which it presses or lets go only ten times a second.
class TiltJumperTest : public GameTest {
 protected:
  static constexpr int kStepsPerDecision = 6;

  void start() {
    begin("ModeDoodle36");
    world = find<World>();
    hero = find<Jumper>();
    review("jumper-start");
    tap(windowCentre());
  }

  void holdKey(float direction) { tilt(hands_.leanTowards({direction, 0})); }

  void climb() {
    if (step_++ % kStepsPerDecision == 0) key_ = chooseKey();
    holdKey(key_);
    lastX_.clear();
    for (Platform* platform : world->platforms()) lastX_[platform] = platform->x();
  }

  [[nodiscard]] bool climbUntil(const Condition& done) {
    return playUntil([&] { return done() || !hero->visible(); }, [&] { climb(); }, 120) && done();
  }

  void runBlindlyUntilHeFalls() {
    ASSERT_TRUE(playUntil([&] { return !hero->visible(); }, [&] { holdKey(1); }, 120));
    tilt({});
  }

  // Puts an item on the first platform, and answers how high that sends him.
  float heightGainedFrom(Item::Kind kind) {
    launch();
    start();
    const Vec2 stand = world->platforms().front()->standPoint();
    world->addItem(kind, *world->platforms().front());
    for (Platform* platform : world->platforms()) platform->setVisible(false);
    EXPECT_TRUE(waitUntil([&] { return hero->motion().falling(); }));
    EXPECT_TRUE(waitUntil([&] { return hero->motion().rising(); }));
    seconds(0.3f);
    review("jumper-item-" + std::to_string(static_cast<int>(kind)));
    EXPECT_TRUE(waitUntil([&] { return !hero->motion().rising(); }));
    return hero->box().bottom() - stand.y;
  }

  World* world = nullptr;
  Jumper* hero = nullptr;

 private:
  // None during a flight, or if this jump does not get above it.
  std::optional<int> stepsToLandOn(const Platform& platform) const {
    constexpr int kLongestJump = 60;  // steps
    Motion motion = hero->motion();
    float above = hero->box().bottom() - platform.box().top();
    int steps = 0;
    for (; !motion.falling() && steps < kLongestJump; ++steps) above += motion.step();
    if (!motion.falling() || above < -20) return {};
    for (; above > 0; ++steps) above += motion.step();
    return steps;
  }

  // The shorter way round to where its middle will be.
  float wayTo(Platform& platform, int steps) const {
    const float speed = lastX_.contains(&platform) ? platform.x() - lastX_.at(&platform) : 0;
    const float run = windowWidth() - platform.width();
    const float left =
        speed == 0 ? platform.x() : std::abs(std::remainder(platform.x() + speed * steps, 2 * run));
    return std::remainder(left + platform.width() / 2 - hero->x(), windowWidth());
  }

  // Heads for the highest platform in sight and in reach.
  float chooseKey() {
    const float speed =
        std::remainder(hero->x() - std::exchange(heroWas_, hero->x()), windowWidth()) / kStepsPerDecision;
    float way = 0;
    float leastShortfall = windowWidth();
    for (Platform* platform : world->platforms()) {
      const std::optional<int> steps = stepsToLandOn(*platform);
      if (!steps || !platform->visible() || platform->worldPosition().y > windowHeight()) continue;
      const float distance = wayTo(*platform, *steps);
      const float reach = platform->width() / 2 + distanceIn(*steps, distance > 0 ? speed : -speed);
      const float shortfall = std::max(0.f, std::abs(distance) - reach);
      if (shortfall > leastShortfall) continue;
      leastShortfall = shortfall;
      way = distance;
    }
    const float left = way - 5 * speed;
    return std::abs(left) < 25 ? 0 : std::copysign(1.f, left);
  }

  // Roughly how far a held key carries him.
  static float distanceIn(int steps, float speed) {
    float distance = 0;
    for (speed = std::max(speed, -1.f); steps > 0; --steps) distance += speed = std::min(speed + 0.45f, 12.f);
    return distance;
  }

  Hands hands_{{}};
  std::map<const Platform*, float> lastX_;
  float heroWas_ = 0;
  float key_ = 0;
  int step_ = 0;
};

TEST_F(TiltJumperTest, ARunOnTheArrowKeysGoesOnAfterAContinueAndEndsWithItsScoreSaved) {
  start();
  ASSERT_TRUE(climbUntil([&] { return score() >= 60 && hero->motion().falling(); })) << score();
  review("jumper-middle");
  runBlindlyUntilHeFalls();
  seconds(0.15f);
  review("jumper-end");
  acceptContinue();
  seconds(0.5f);

  const int before = score();
  ASSERT_TRUE(waitUntil([&] { return hero->visible(); }));
  EXPECT_TRUE(climbUntil([&] { return score() >= before + 5; }));
  runBlindlyUntilHeFalls();
  expectResult();
}

TEST_F(TiltJumperTest, SpringsAndFlightsCarryHimTheirOwnHeights) {
  constexpr float kTallestItem = 90;
  constexpr float kPlainJump = 323;
  const std::pair<Item::Kind, float> cases[] = {{Item::Kind::Spring, 719},
                                                {Item::Kind::BigSpring, 2050},
                                                {Item::Kind::Propeller, 180 * 30 + kPlainJump},
                                                {Item::Kind::Rocket, 180 * 42 + kPlainJump}};
  for (const auto& [kind, height] : cases) {
    EXPECT_NEAR(heightGainedFrom(kind), height, kTallestItem);
    EXPECT_FALSE(findPicture("Rocket_2"));
  }
}

TEST_F(TiltJumperTest, AContinueUnderTheLowestPlatformIsNotFatal) {
  start();
  ASSERT_TRUE(climbUntil([&] { return score() >= 50; }));
  runBlindlyUntilHeFalls();
  // As it is high up, where the platforms are far apart.
  for (Platform* platform : world->platforms()) {
    if (platform->kind() == Platform::Kind::Plain && platform->worldPosition().y > 300) break;
    platform->removeFromParent();
  }
  acceptContinue();
  ASSERT_LT(hero->box().top(), world->platforms().front()->y());
  EXPECT_TRUE(waitUntil([&] { return hero->motion().falling(); }, 4));
  EXPECT_EQ(timesHeard("Floors_die"), 1);
}

TEST_F(TiltJumperTest, OfThingsMetAtOnceASpringComesFirstAndLeavesAStarWhereItIs) {
  start();
  Platform& first = *world->platforms().front();
  for (Platform* platform : world->platforms()) platform->setVisible(platform == &first);  // none catches him
  world->addItem(Item::Kind::Star, first);
  world->addItem(Item::Kind::Spring, first);
  Item* star = world->items()[0];
  Item* spring = world->items()[1];
  star->stopAllActions();
  spring->setY(star->box().top() - spring->height());  // their tops level, so he reaches both at once
  ASSERT_TRUE(waitUntil([&] { return hero->motion().falling(); }));
  ASSERT_TRUE(waitUntil([&] { return hero->motion().rising(); }));
  EXPECT_TRUE(findPicture("DoodleJump_Spring_2"));
  EXPECT_EQ(world->items().size(), 2);
  EXPECT_EQ(timesHeard("Stars"), 0);
}

TEST_F(TiltJumperTest, StarsAndWatermelonsPayOnceAndOnlyOnTheWayDown) {
  start();
  for (const Item::Kind kind : {Item::Kind::Star, Item::Kind::Watermelon}) {
    world->addItem(kind, *world->platforms().front());
  }
  for (Platform* platform : world->platforms()) platform->setVisible(platform == world->platforms().front());
  ASSERT_TRUE(waitUntil([&] { return hero->motion().falling(); }));
  EXPECT_EQ(world->items().size(), 2);
  const int forPlatforms = score();
  seconds(4);
  EXPECT_EQ(score(), forPlatforms + 2);
  EXPECT_EQ(watermelonsWon(), 1);
}

}  // namespace
}  // namespace mv::tilt_jumper

/*
 * Plays the planet defence game by steering the shield with touches on either side of the window.
 * nextLanding() estimates each meteor's course from two sightings and guard() turns the shield
 * towards the nearest landing, so they have to be called again and again while the meteors move.
 * The other tests leave the planet unguarded, count degrees turned, or watch the surface scroll.
 */
#include <map>

#include "games/board/planet_shield/DefendEarthLayer.h"
#include "tests/support/GameTest.h"

namespace mv::planet_shield {
namespace {

class PlanetShieldTest : public GameTest {
 protected:
  static Vec2 side(int sign) { return windowCentre() + Vec2(sign * 200, -300); }
  // The planet's centre is the window's centre, so this is the distance from it.
  static float heightOf(const Meteor* meteor) { return meteor->position().distanceTo(windowCentre()); }

  float turnInTenSteps() {
    const float before = find<Shield>()->rotation();
    steps(10);
    return find<Shield>()->rotation() - before;
  }

  // Follows each meteor's course by eye. Answers where, seen from the planet, the next one will come down.
  std::optional<Vec2> nextLanding() {
    constexpr float kGuardedHeight = 195;
    std::optional<Vec2> landing;
    float nearest = 1000;
    std::map<Meteor*, Vec2> seen;
    for (Meteor* meteor : findAll<Meteor>()) {
      const Vec2 now = seen[meteor] = meteor->position() - windowCentre();
      // A course needs two sightings, so a new meteor is skipped until the next call.
      if (!lastSeen_.contains(meteor)) continue;
      const Vec2 course = (now - lastSeen_[meteor]).normalized();
      // Since the course has length 1, this is how far from the planet's centre the line passes.
      const float wide = std::abs(now.cross(course));
      // Leaves out meteors that are moving away and those whose line misses the guarded circle.
      if (now.dot(course) >= 0 || wide > kGuardedHeight) continue;
      // The way to the closest point of the line, less the part inside the circle. From (117, 456)
      // straight down, the line passes 117 px wide; half the chord is the root of 195² - 117²,
      // which is 156, so 456 - 156 = 300 px remain and the landing is at (117, 156).
      const float toGo = -now.dot(course) - std::sqrt(kGuardedHeight * kGuardedHeight - wide * wide);
      if (toGo >= nearest) continue;
      nearest = toGo;
      // A meteor already inside the circle gives a negative distance and is taken to land where it
      // is.
      landing = now + course * std::max(toGo, 0.f);
    }
    // Replaces the whole map, which also forgets the meteors that have gone.
    lastSeen_ = seen;
    return landing;
  }

  void guard() {
    const std::optional<Vec2> landing = nextLanding();
    const Vec2 shield = findPicture("_Shield")->worldPosition() - windowCentre();
    const float error = landing ? toDegrees(landing->angleTo(shield)) : 0;
    // Within 8 degrees the finger is lifted. This band is wider than the 5 degrees the shield
    // turns in a step, so it can come to rest there instead of swinging about.
    holdSide(std::abs(error) < 8 ? 0 : error < 0 ? -1 : 1);
  }

  void holdSide(int sign) {
    // Touches are sent only on a change, and the old finger goes up before the new one comes down,
    // so at most one is held.
    if (sign == held_) return;
    if (held_ != 0) fingerUp(side(held_));
    if (sign != 0) fingerDown(side(sign));
    held_ = sign;
  }

  void guardUntil(const Condition& done) {
    ASSERT_TRUE(playUntil([&] { return done() || !find<Shield>(); }, [this] { guard(); }, 120));
    // Lifts the finger so that the shield does not go on turning after the wait.
    holdSide(0);
    ASSERT_TRUE(find<Shield>());
  }

 private:
  std::map<Meteor*, Vec2> lastSeen_;
  int held_ = 0;
};

TEST_F(PlanetShieldTest, ARunGoesOnAfterAContinueAndEndsWithItsScoreSaved) {
  begin("DefendEarth");
  seconds(2);
  EXPECT_FALSE(find<Meteor>());
  review("planet-start");
  tap(side(1));
  ASSERT_NO_FATAL_FAILURE(guardUntil([this] { return score() >= 20 && watermelonsWon() > 0; }));

  ASSERT_TRUE(waitUntil([this] { return findPicture("Posun"); }, 60));
  seconds(0.25f);
  review("planet-middle");
  // Nobody guards now, so the meteors get through until the planet is lost.
  ASSERT_TRUE(waitUntil([this] { return runHasEnded(); }, 60));
  EXPECT_FALSE(find<Meteor>());
  acceptContinue();
  EXPECT_TRUE(findPicture("Posun"));
  const int before = score();
  ASSERT_NO_FATAL_FAILURE(guardUntil([&] { return score() >= before + 3; }));
  review("planet-continued");

  ASSERT_TRUE(waitUntil([this] { return !find<WaveSlope>(); }, 60));
  seconds(0.3f);
  review("planet-end");
  expectResult();
}

TEST_F(PlanetShieldTest, ThreeMeteorsBurstThePlanetButWatermelonsCostNothing) {
  int watermelonsLanded = 0;
  // Tries one seed after another until a watermelon has landed in some run, since not each run
  // brings one.
  for (options.seed = 1; options.seed < 40 && watermelonsLanded == 0; ++options.seed) {
    launch();
    begin("DefendEarth");
    tap(side(1));
    int meteorsLanded = 0;
    while (find<WaveSlope>()) {
      const std::vector<Meteor*> found = findAll<Meteor>();
      // References taken before the step keep the meteors alive, so that those removed during it
      // can still be asked where they were.
      const std::vector<Ref<Meteor>> flying(found.begin(), found.end());
      steps(1);
      for (Meteor* meteor : flying) {
        // Gone while within 150 px of the centre means it reached the planet. The shield stops
        // meteors further out.
        if (!meteor->parent() && heightOf(meteor) <= 150)
          ++(meteor->isWatermelon() ? watermelonsLanded : meteorsLanded);
      }
      ASSERT_LT(score(), 10);
    }
    EXPECT_GE(meteorsLanded, 3);
    // Three landings end the run, and watermelons add to the sound without counting towards them.
    EXPECT_EQ(timesHeard("Eat_01"), 3 + watermelonsLanded);
    expectResult();
  }
  EXPECT_GT(watermelonsLanded, 0);
}

TEST_F(PlanetShieldTest, TheLastFingerDownSteersUntilEveryFingerHasGone) {
  begin("DefendEarth");
  // The centre itself counts as the left side, so the shield turns by -5 degrees a step.
  fingerDown(side(0));
  EXPECT_EQ(turnInTenSteps(), -50);
  fingerDown(side(1), 1);
  fingerUp(side(1), 1);
  // The second finger has been lifted, but its direction holds as long as the first is still down.
  EXPECT_EQ(turnInTenSteps(), 50);
  touch(TouchPhase::Cancelled, side(0));
  EXPECT_EQ(turnInTenSteps(), 0);

  fingerDown(side(1));
  find<CoinLayer>()->pauseGame();
  // Lifted during the pause: the game must notice this and not go on turning once resumed.
  fingerUp(side(1));
  find<CoinLayer>()->resumeGame();
  steps(1);
  EXPECT_EQ(turnInTenSteps(), 0);
}

TEST_F(PlanetShieldTest, TheSurfaceScrollsWithoutASeamAndCarriesItsCracksAway) {
  begin("DefendEarth");
  const Rect planet = find<WaveSlope>()->worldBox();
  const Vec2 leftEdge{planet.left(), planet.centre().y};
  find<WaveSlope>()->addBomb(leftEdge);
  EXPECT_EQ(findPicture("Posun")->worldPosition(), leftEdge);
  for (int second = 0; second < 21; ++second) {
    seconds(1);
    const std::vector<Node*> halves = findPictures("DefendEarth_Xigua");
    // Sorted at each look, because the halves may swap places as they scroll.
    const auto [left, right] = std::minmax({halves[0]->worldBox().left(), halves[1]->worldBox().left()});
    // Exactly one planet width apart, the halves neither gap nor overlap. With a width of 300 and
    // the left one 100 px before the planet's edge, the right one begins 200 px after it.
    EXPECT_EQ(right - left, planet.width);
    EXPECT_TRUE(left <= planet.left() && right >= planet.left());
  }
  EXPECT_FALSE(findPicture("Posun"));
}

}  // namespace
}  // namespace mv::planet_shield

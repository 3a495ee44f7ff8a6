/*
 * Climbs with the pivoting bar by searching for a series of taps and then carrying them out by
 * watching the bar's rotation. Stance models the bar's geometry, search() explores swings from the
 * present position around the hazards, and climbToScore() performs the plan and renews it before
 * it runs out. The side of the pivot is tracked here and not read from the game, so taps that
 * count have to go through swap(). The rest checks the continue, the pivot change and the screen's
 * edge.
 */
#include <map>
#include <set>

#include "games/physics/pivot_climber/ClimberGame.h"
#include "tests/support/GameTest.h"

namespace mv::pivot_climber {
namespace {

// The bar as a player pictures it, in the window.
struct Stance {
  Vec2 centre;
  float rotation;
  float side;                 // of the pivot: 1 right, -1 left
  std::vector<float> tapsAt;  // the rotations at which to tap to get here

  // Rotation runs the opposite way to the angle that atAngle() takes, hence the minus.
  Vec2 along() const { return Vec2::atAngle(-toRadians(rotation)); }

  // Keeps the pivot in place and swings the centre round it. The pivot on the right turns the
  // rotation up, the one on the left turns it down.
  void turn(float degrees) {
    const Vec2 pivot = centre + along() * (side * Climber::kHalfLength);
    rotation += side * degrees;
    centre = pivot - along() * (side * Climber::kHalfLength);
  }

  bool touches(const std::vector<Rect>& hazards, float berth) const {
    // Five circles along the bar stand in for its shape. They are 30 px apart, so with a berth of
    // 30 or more they overlap.
    for (const float reach : {-60.f, -30.f, 0.f, 30.f, 60.f}) {
      const Vec2 point = centre + along() * reach;
      if (std::min(point.x, windowWidth() - point.x) < berth + 5 || point.y < 150) return true;
      if (std::ranges::any_of(hazards, [&](const Rect& box) { return box.intersectsCircle(point, berth); }))
        return true;
    }
    return false;
  }
};

class PivotClimberTest : public GameTest {
 protected:
  Climber* bar() { return find<Climber>(); }
  float rotation() { return bar()->parent()->rotation(); }

  void swap() {
    side = -side;
    fingerDown(windowCentre());
    fingerUp(windowCentre());
  }

  // A snapshot: the search treats everything as staying where it is now.
  std::vector<Rect> hazards() {
    std::vector<Rect> boxes;
    for (Node* floor : findPictures("Floor_2")) boxes.push_back(floor->worldBox());
    for (const char* picture : {"Bullet_1", "Obstacle_"}) {
      for (Node* node : findPictures(picture))
        boxes.push_back(Rect::around(node->worldPosition(), node->size()));
    }
    return boxes;
  }

  // Taps at least a sixth of a second apart that take the bar up by `rise`, keeping `berth` from everything.
  std::vector<float> search(float rise, float berth) {
    const std::vector<Rect> boxes = hazards();
    const Stance now{bar()->worldPosition(), rotation(), side, {}};
    // Ordered from the highest value down, so the most promising stance is tried first.
    std::multimap<float, Stance, std::greater<>> open{{0, now}};
    std::set<std::tuple<int, int, int, int>> tried;
    while (!open.empty()) {
      Stance stance = open.extract(open.begin()).mapped();
      if (stance.centre.y > now.centre.y + rise) return stance.tapsAt;
      for (int turned = 6; turned <= 180; turned += 6) {
        stance.turn(6);
        if (stance.touches(boxes, berth)) break;
        // Thirty degrees is the sixth of a second at half a turn a second. The first tap is
        // exempt, because that swing is already under way.
        if (turned < 30 && !stance.tapsAt.empty()) continue;
        // Places in the same 20 px cell, 12 degree range and side count as one, which keeps the
        // search from going over the same ground.
        if (!tried.emplace(stance.centre.x / 20, stance.centre.y / 20, stance.rotation / 12, stance.side)
                 .second)
          continue;
        Stance next = stance;
        next.side = -next.side;
        next.tapsAt.push_back(next.rotation);
        // Height is good, while each tap costs 40 px and each degree away from level half a px, so
        // short plans with a flat bar come first.
        open.emplace(next.centre.y - 40 * next.tapsAt.size() - std::abs(next.rotation) / 2, next);
      }
    }
    return {};
  }

  // In a tight spot a player cuts it finer, and settles for less.
  std::vector<float> plan() {
    // Less room is tried before less height: 450 with 34 and 30, then 250 with both.
    for (const float rise : {450, 250}) {
      for (const float berth : {34, 30}) {
        if (const auto taps = search(rise, berth); !taps.empty()) return taps;
      }
    }
    return {};
  }

  // Thinks again as the plan runs out, and sticks to it while no new one comes to mind.
  void climbToScore(int points) {
    std::vector<float> taps;
    while (score() < points) {
      // Plans anew once fewer than six taps are left.
      if (const auto fresh = taps.size() < 6 ? plan() : taps; !fresh.empty()) taps = fresh;
      ASSERT_FALSE(taps.empty()) << "no way up at " << score();
      // Multiplying by the side makes both directions count upwards. It taps from one degree
      // before the mark: for 30 with the pivot on the right, beyond 29.
      ASSERT_TRUE(waitUntil([&] { return !bar() || side * (rotation() - taps.front()) > -1; }, 2));
      ASSERT_TRUE(bar()) << "wrecked at " << score();
      swap();
      taps.erase(taps.begin());
    }
  }

  // Always a little too late, the bar drifts into something.
  void blunder() {
    while (!runHasEnded()) {
      swap();
      // At half a turn a second this is about 250 degrees, far more than a planned swing.
      seconds(1.4f);
    }
  }

  float side = -1;
};

TEST_F(PivotClimberTest, ARunGoesOnInAClearedSpaceAndEndsWithItsScoreSaved) {
  begin("Climber");
  review("pivot-start");
  swap();
  // An assertion that fails inside the helper ends only the helper, so the test has to stop
  // itself.
  ASSERT_NO_FATAL_FAILURE(climbToScore(20));
  review("pivot-middle");
  while (!heard("Stars") || watermelonsWon() == 0) {
    ASSERT_LT(score(), 100) << "the pick-ups never paid";
    ASSERT_NO_FATAL_FAILURE(climbToScore(score() + 1));
  }
  EXPECT_EQ(score(), timesHeard("Cactus_score") + 2 * timesHeard("Stars"));
  EXPECT_LE(findAll<FloorRow>().size(), 5u);
  // The view follows the bar, which never gets above the middle of the window.
  EXPECT_LE(bar()->worldPosition().y, windowHeight() / 2 + 0.1f);

  blunder();
  acceptContinue();
  tap(windowCentre());  // too early to count
  seconds(1.3f);
  EXPECT_LT(bar()->worldPosition().distanceTo({windowWidth() / 2, windowHeight() / 3}), 0.1f);
  for (const Rect& box : hazards()) EXPECT_GT(box.top(), windowHeight() / 2 + 100);
  // The swaps of the blunder left the side unknown, and the new bar starts as at the beginning of
  // a game.
  side = -1;
  swap();
  ASSERT_NO_FATAL_FAILURE(climbToScore(score() + 2));

  blunder();
  expectResult();
  seconds(3);
  review("pivot-end");
}

TEST_F(PivotClimberTest, ATapSwapsThePivotAndTheSpinWithoutAJump) {
  begin("Climber");
  for (const float end : {1, -1, 1}) {
    const Vec2 tip{end * Climber::kHalfLength, 0};
    const Vec2 pivot = bar()->localToWorld(tip);
    const float before = rotation();
    swap();
    steps(8);
    EXPECT_LT(bar()->localToWorld(tip).distanceTo(pivot), 0.01f);
    // Ten steps of 3 degrees, two of them taken by the touch; the tolerance is one step.
    EXPECT_NEAR(rotation() - before, end * 30, 3.1f);
  }
}

TEST_F(PivotClimberTest, TheScreensEdgeWrecksTheBarAndAShortRunGetsNoContinue) {
  begin("Climber");
  while (!heard("Dual_die")) {
    swap();
    // Half turns walk it sideways, below the first floor.
    (void)waitUntil([&] { return heard("Dual_die"); }, 58.f / 60);
  }
  EXPECT_GT(bar()->worldPosition().x, windowWidth() - 100);
  steps(10);
  review("pivot-wreck");
  expectResult();
  // The steps after the wreck must not wreck it again.
  EXPECT_EQ(timesHeard("Dual_die"), 1);
}

}  // namespace
}  // namespace mv::pivot_climber

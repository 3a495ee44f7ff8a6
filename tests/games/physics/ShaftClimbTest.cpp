/*
 * Plays the shaft climbing game by simulated touches, with a planner that finds its own way up.
 * Before each swing climbTo() lets lookAround() turn the pictures near the climber into Hazards in
 * the shaft's coordinates, and plan() searches them with Flight, a model of his motion that runs
 * ahead of the game. Just the first swing of a plan is played before all is looked at anew, so
 * small errors do not add up. The numbers in Flight and Hazard must agree with the game's own
 * motion, or the plans lead into walls.
 */
#include <deque>
#include <set>

#include "engine/layout/Layout.h"
#include "games/physics/shaft_climb/TowerDashLayer.h"
#include "tests/support/GameTest.h"

namespace mv::shaft_climb {
namespace {

constexpr float kStep = 1.f / 60;

// A swing as a person can time it: never less than a tenth of a second down, or up. In steps.
struct Swing {
  int hold;
  int wait;
};
// The hold sets the speed at the release, the wait how long he then flies. A hold of 6 lets go at
// 400 + 1000 * 6 / 60 = 500 px a second, one of 26 at 833.
constexpr Swing kSwings[] = {{14, 12}, {20, 12}, {9, 12}, {26, 16}, {6, 7}, {14, 26}, {6, 26}, {20, 40}};

struct Hazard {
  Rect box;
  float slide = 0;  // px a step
  // Both stay 0 for a hazard that does not slide; findTrack() fills them in for the others.
  float left = 0;   // the ends of its centre's track
  float right = 0;

  Rect at(int step) const {
    // This comes first because a still hazard has a span of 0, and fmod by 0 would give NaN.
    if (slide == 0) return box;
    const float span = right - left;
    // Unfolds the way there and back into one line of length 2 * span, then folds it again. On a
    // track from 100 to 200, a centre at 130 that slides 100 px to the right has travelled 130, so
    // it is at 200 - |130 - 100| = 170: 70 px to the right end and 30 back. A negative slide works
    // through the abs.
    const float travelled = std::fmod(std::abs(box.centre().x - left + slide * step), 2 * span);
    return Rect::around({right - std::abs(travelled - span), box.centre().y}, box.size());
  }
};

// A player's feel for the rope, with room left for being wrong.
struct Flight {
  Vec2 place;
  Vec2 velocity;
  // The side of the last swing, which survives() flips before it pulls.
  float side = 1;
  // Extra px on each side of his 46 x 55 box; a berth of 34 makes it 114 x 123.
  float berth = 0;
  // Steps since the hazards were seen. It runs on from swing to swing, so that a later swing meets
  // the blades where they will be by then.
  int step = 0;

  // Moves the flight on by one whole swing and says whether the box stayed clear at each step.
  // After a hit it still flies on to the end, so the caller has to drop the flight.
  bool survives(Swing swing, const std::vector<Hazard>& hazards) {
    side = -side;
    bool safe = true;
    for (int i = 0; i < swing.hold + swing.wait; ++i, ++step) {
      // Gravity acts only once the rope is gone. At the step of the release itself its effect is
      // overwritten below.
      if (i >= swing.hold) velocity.y -= 2000 * kStep;
      velocity *= 1 - 0.9f * kStep;
      // The place moves by the velocity of the step before, since the pull for this step is set
      // only afterwards.
      place += velocity * kStep;
      const float pull = 400 + 1000 * kStep * std::min(i + 1, swing.hold);
      if (i < swing.hold) velocity = Vec2(side * 0.66f, 0.75f) * pull;
      // Letting go turns the speed reached so far into a steep throw, three up for one across, and
      // keeps its size.
      if (i == swing.hold) velocity = Vec2(side, 3).normalized() * pull;
      const Rect room = Rect::around(place, {46 + 2 * berth, 55 + 2 * berth});
      safe =
          safe && std::ranges::none_of(hazards, [&](const Hazard& h) { return h.at(step).intersects(room); });
    }
    return safe;
  }
};

class ShaftClimbTest : public GameTest {
 protected:
  void start() {
    begin("TowerDash");
    shaft = find<Shaft>();
    climber = find<Tower>();
  }

  int stage() { return shaft->getStageId(Shaft::lineAt(climber->y())); }
  std::string pose() { return find<Skeleton>(climber)->movementName(); }

  // Takes one step, to see which way the blades slide.
  std::vector<Hazard> lookAround() {
    // Holds a Ref to each node because the step may take some out of the scene, and they are still
    // asked about afterwards.
    std::vector<std::pair<Ref<Node>, float>> seen;
    for (const char* picture : {"Up_01", "Obstacle_1"}) {
      for (Node* node : findPictures(picture)) seen.emplace_back(node, node->x());
    }
    steps(1);
    std::vector<Hazard> hazards;
    for (const auto& [node, x] : seen) {
      const Vec2 centre = shaft->worldToLocal(node->worldPosition());
      // Keeps what lies from 400 px below the climber to 900 px above him, more than plan() needs
      // for its goal at 480.
      if (!node->inScene() || std::abs(centre.y - climber->y() - 250) > 650) continue;
      // Only the direction is measured; the speed is taken as 200 px a second, or 3.3 px a step.
      const float slide = node->x() == x ? 0 : std::copysign(200 * kStep, node->x() - x);
      hazards.push_back({Rect::around(centre, node->size() * node->scaleX()), slide});
    }
    // Needs the full list, as the track of a blade ends at the still hazards beside it.
    for (Hazard& blade : hazards) {
      if (blade.slide != 0) findTrack(blade, hazards);
    }
    return hazards;
  }

  static void findTrack(Hazard& blade, const std::vector<Hazard>& hazards) {
    // These ends hold if no wall stands at the blade's height on that side.
    blade.left = -1000;
    blade.right = 2000;
    for (const Hazard& wall : hazards) {
      if (wall.slide != 0 || wall.box.top() < blade.box.bottom() || wall.box.bottom() > blade.box.top())
        continue;
      // The track is that of the centre, so it ends half a blade before the wall: a wall's edge at
      // 100 and a blade 88 wide give 144.
      if (wall.box.x < blade.box.x) blade.left = std::max(blade.left, wall.box.right() + blade.box.width / 2);
      if (wall.box.x > blade.box.x)
        blade.right = std::min(blade.right, wall.box.left() - blade.box.width / 2);
    }
  }

  // The first swing of the shortest way up by as much as the smallest screen shows.
  std::optional<Swing> plan(const std::vector<Hazard>& hazards, float berth) {
    const Flight now{climber->position(), climber->body().velocity, side, berth};
    // A queue makes the search go breadth first, so the first flight to arrive has the fewest
    // swings.
    std::deque<std::pair<Flight, std::optional<Swing>>> open{{now, {}}};
    std::set<std::tuple<int, int, int>> tried;
    for (; !open.empty(); open.pop_front()) {
      const auto [from, first] = open.front();
      if (from.place.y > climber->y() + 480) return first;
      for (const Swing swing : kSwings) {
        Flight next = from;
        // Flights that end more than 200 px below the climber are dropped, so the search does not
        // follow a fall.
        if (!next.survives(swing, hazards) || next.place.y < climber->y() - 200) continue;
        // Ends in the same cell of 24 x 48 px and on the same side count as one, which keeps the
        // search small: (250, 1000) is cell 10, 20. Velocity and step are left out, so the first
        // to get there stands for the rest.
        if (tried.emplace(next.place.x / 24, next.place.y / 48, next.side).second)
          open.emplace_back(next, first.value_or(swing));
      }
    }
    return {};
  }

  void climbTo(float height) {
    while (climber->y() < height) {
      const std::vector<Hazard> hazards = lookAround();
      std::optional<Swing> swing;
      // Tries for the widest berth first and takes a tighter way only if there is no other.
      for (const float berth : {34, 24, 16}) {
        if (!swing) swing = plan(hazards, berth);
      }
      ASSERT_TRUE(swing) << "no way up in stage " << stage();
      press();
      // With the step in the next lookAround() these waits come to hold + wait - 2, which leaves
      // one step each for the press and the release.
      steps(swing->hold - 1);
      fingerUp(windowCentre());
      steps(swing->wait - 2);
      ASSERT_NE(pose(), "dead") << "in stage " << stage();
    }
  }

  void press() {
    // Flipped in the same rhythm as Flight does it, since plan() starts from the side of the last
    // press. The first press goes left.
    side = -side;
    fingerDown(windowCentre());
  }

  void crash() {
    // Keeps holding the rope until it has pulled him into something deadly.
    press();
    ASSERT_TRUE(waitUntil([this] { return pose() == "dead"; }, 2));
    fingerUp(windowCentre());
    EXPECT_EQ(pose(), "dead");
  }

  Shaft* shaft = nullptr;
  Tower* climber = nullptr;
  float side = 1;
};

TEST_F(ShaftClimbTest, ARunGoesOnFromAPickupSpotAndEndsWithItsScoreSaved) {
  start();
  review("shaft-start");
  ASSERT_NO_FATAL_FAILURE(climbTo(6500));
  // A point for each full 600 px above 350, and two for each star: a height of 6560 without stars
  // is 6210 / 600, so 10.
  EXPECT_EQ(score(), static_cast<int>((climber->y() - 350) / 600) + 2 * timesHeard("Stars"));
  press();
  steps(5);
  review("shaft-middle");
  fingerUp(windowCentre());
  crash();
  // Asked for before the continue, while the climber is still where he died.
  const Vec2 spot = shaft->pickupSpotNearest(climber->position()).value();
  acceptContinue();
  seconds(2);
  EXPECT_LT(climber->position().distanceTo(spot), 0.1f);
  review("shaft-revived");

  const int before = score();
  ASSERT_NO_FATAL_FAILURE(climbTo(spot.y + 1300));
  EXPECT_GT(score(), before);
  crash();
  expectResult();
  seconds(3);
  EXPECT_EQ(find<GameLayer>()->position(), Vec2());
  review("shaft-end");
}

TEST_F(ShaftClimbTest, EveryStageCanBeClimbedInOneLife) {
  start();
  std::set<int> climbed;
  for (int line = 1; climbed.size() < Shaft::kStageCount || watermelonsWon() == 0; ++line) {
    ASSERT_NO_FATAL_FAILURE(climbTo(line * Shaft::kLineHeight));
    climbed.insert(shaft->getStageId(line));
    // Ends the test if chance withholds a stage or the watermelon for too long.
    ASSERT_LT(line, 200);
    for (const Node* blade : findPictures("Obstacle_1"))
      ASSERT_LT(std::abs(blade->x()), 245) << "no wall turned it";
    ASSERT_LE(findAll<Layout>(shaft).size(), 3u);
  }
  EXPECT_TRUE(heard("Stars"));
}

TEST_F(ShaftClimbTest, EveryStageHasSpotsThatAreSafeToBeRevivedAt) {
  start();
  for (int stage = 1; stage <= Shaft::kStageCount; ++stage) {
    const std::vector<Node*> parts = make<Layout>(Shaft::layoutOf(stage))->children();
    int spots = 0;
    for (const Node* spot : parts) {
      if (Shaft::roleOf(spot->tag()) != Shaft::Role::PickupSpot) continue;
      ++spots;
      for (const Node* part : parts) {
        const Shaft::Role role = Shaft::roleOf(part->tag());
        if (role == Shaft::Role::PickupSpot || part->name() == "Text_1") continue;
        // A sliding blade counts as 2000 px wide, as it may be anywhere in its row. So a spot
        // needs 44 + 100 = 144 px of height between itself and the blade's centre.
        const Size blade{role == Shaft::Role::SlidingBlade ? 2000 : 88, 88};
        const Rect deadly = role == Shaft::Role::Wall ? part->box() : Rect::around(part->position(), blade);
        EXPECT_FALSE(deadly.intersectsCircle(spot->position(), 100)) << "stage " << stage;
      }
    }
    EXPECT_GT(spots, 0) << "stage " << stage;
  }
}

TEST_F(ShaftClimbTest, TheFirstRopeBitesTheLeftWallAndAFallEndsQuietlyOnTheFloor) {
  start();
  const Vec2 from = climber->position();
  press();
  const Node* rope = find<GameLayer>()->children().at(1);
  // The middle of the rope's far end, where it meets the wall.
  const Vec2 anchor = shaft->worldToLocal(rope->localToWorld({rope->width(), rope->height() / 2}));
  EXPECT_LT(anchor.distanceTo(from + Vec2(-280, 161)), 3);
  steps(11);
  // With the press this is the twelfth step of the pull: 400 + 1000 * 12 / 60 = 600.
  EXPECT_NEAR(climber->body().velocity.length(), 600, 1);
  fingerUp(windowCentre());
  EXPECT_FALSE(rope->visible());
  // The throw goes to (-1, 3), so 600 px a second become about -190 across and 569 up.
  EXPECT_NEAR(climber->body().velocity.y, -3 * climber->body().velocity.x, 1);

  seconds(4);
  EXPECT_NEAR(climber->y(), from.y, 1);
  EXPECT_EQ(pose(), "stand");
  EXPECT_GE(timesHeard("Cactus_hit"), 2);  // both halves of the floor, and the bounces
  forgetLogs();
  seconds(3);
  EXPECT_EQ(timesHeard("Cactus_hit"), 0);  // and then it lies still
  crash();
  expectResult();
}

TEST_F(ShaftClimbTest, AReviveWithoutAnySpotGoesOnFromTheStart) {
  start();
  ASSERT_NO_FATAL_FAILURE(climbTo(6500));
  crash();
  // The spots have to go before the continue is accepted, since that is when one is looked for.
  for (Node* part : findAll<Node>(shaft)) {
    if (Shaft::roleOf(part->tag()) == Shaft::Role::PickupSpot) part->removeFromParent();
  }
  acceptContinue();
  seconds(1);
  EXPECT_NEAR(climber->y(), 300, 1);
  climbTo(1000);
}

}  // namespace
}  // namespace mv::shaft_climb

/*
 * Plays the dart dodger with a pilot that foresees where each hazard will be. Once a step dodge()
 * calls look(), which gets each hazard's speed from its last two places, then picks the cheapest
 * height and holds or lets go to reach it. flyUntil() wraps this for the tests, which check the
 * continue, the top edge, the missile and the clearing of hazards.
 */
#include <map>

#include "engine/input/Input.h"
#include "games/action/dart_dodger/WannaFlyGame.h"
#include "tests/support/GameTest.h"

namespace mv::dart_dodger {
namespace {

constexpr int kLookAhead = 60;     // steps
constexpr float kBirdStep = 6.5f;  // px, allowing for the turn

class DartDodgerTest : public GameTest {
 protected:
  // The box is 40 px larger than the hazard on every side, which allows for the size of the bird.
  struct Sighting {
    Rect box;
    Vec2 step;
  };

  WannaFlyBird& bird() { return *find<WannaFlyBird>(); }
  bool dead() { return bird().birdState() == E_BirdState::Dead; }

  std::vector<Node*> hazards() {
    std::vector<Node*> found = subtreeOf(find<Traffic>());
    // Relies on the order of the tags: whatever is below kSmallDart does not kill.
    std::erase_if(found, [](Node* node) { return node->tag() < Traffic::kSmallDart; });
    return found;
  }

  // Each hazard, with how far it has come since the step before.
  std::vector<Sighting> look() {
    std::vector<Sighting> sightings;
    // Takes the old places and starts an empty map, so hazards that have gone are forgotten. One
    // seen for the first time counts as standing still. This must run exactly once a step, or the
    // differences are no longer speeds.
    const auto before = std::exchange(seen_, {});
    for (Node* hazard : hazards()) {
      const Vec2 place = seen_[hazard] = hazard->worldPosition();
      const Vec2 step = before.contains(hazard) ? place - before.at(hazard) : Vec2();
      sightings.push_back({Rect::around(place, {hazard->width() + 80, hazard->height() + 80}), step});
    }
    return sightings;
  }

  // Makes for the height, as near the middle as may be, that can be reached and held without a hit.
  void dodge() {
    const std::vector<Sighting> sightings = look();
    const Vec2 start = bird().position();
    std::pair<float, float> best{1e9f, 0};
    for (float height = 110; height < windowHeight() - 100; height += 30) {
      // Half the distance from the middle plus the whole way to go, so a height near the bird wins
      // unless a hazard threatens it.
      float cost = std::abs(height - windowHeight() / 2) / 2 + std::abs(height - start.y);
      for (int step = 2; step <= kLookAhead; step += 2) {
        // Where the bird can be by then: a height 130 px away takes 20 steps at 6.5 px.
        const Vec2 place = start + Vec2(0, std::clamp(height - start.y, -kBirdStep * step, kBirdStep * step));
        for (const Sighting& hazard : sightings) {
          // Moves the bird back instead of the box forward, which comes to the same. Early hits
          // cost most: 6800 at step 2, but 1000 at step 60, so a late danger is preferred to a
          // close one.
          if (hazard.box.contains(place - hazard.step * step)) cost += 1000 + 100 * (kLookAhead - step);
        }
      }
      best = std::min(best, {cost, height});
    }
    setHolding(start.y < best.second);
  }

  void setHolding(bool holding) {
    // Only a change is sent, so dodge() can call this every step without piling up touches.
    if (std::exchange(holding_, holding) == holding) return;
    stage().input().queueTouch(holding ? TouchPhase::Began : TouchPhase::Ended, 0, {100, 300});
  }

  bool flyUntil(const Condition& done) {
    // A death ends the wait too, and makes the result false even if the goal was met in the same
    // step.
    return playUntil([&] { return done() || dead(); }, [this] { dodge(); }) && !dead();
  }

 private:
  std::map<const Node*, Vec2> seen_;
  bool holding_ = false;
};

TEST_F(DartDodgerTest, ARunMeetsEveryHazardGoesOnAfterAContinueAndSavesItsScore) {
  begin("iWannaFly");
  review("darts-start");
  tap(windowCentre());
  ASSERT_TRUE(flyUntil([this] { return findPicture("jinggao_010003"); }));
  review("darts-warning");
  ASSERT_TRUE(flyUntil([this] { return score() >= 29; }));
  EXPECT_FALSE(findPicture("obstacle3"));
  const auto groupIsInSight = [this] {
    return std::ranges::any_of(hazards(), [](Node* hazard) {
      return hazard->tag() == Traffic::kGroupPiece && std::abs(hazard->worldPosition().x - 320) < 20;
    });
  };
  ASSERT_TRUE(flyUntil(groupIsInSight)) << score();
  review("darts-middle");
  EXPECT_GE(score(), 60);
  EXPECT_TRUE(findPicture("obstacle3"));

  // Without the finger the bird sinks to its death. It also leaves `holding_` correct for the
  // flight after the continue.
  setHolding(false);
  acceptContinue();
  EXPECT_THAT(hazards(), testing::IsEmpty());
  const int before = score();
  ASSERT_TRUE(flyUntil([&] { return score() > before + 10; }));

  setHolding(false);
  expectResult();
  seconds(3);
  review("darts-end");
}

TEST_F(DartDodgerTest, ClimbingScoresNothingAndEndsAtTheTopWithoutAContinue) {
  begin("iWannaFly");
  seconds(3);
  EXPECT_EQ(bird().position(), windowCentre());
  setHolding(true);
  ASSERT_TRUE(waitUntil([this] { return dead(); }));
  EXPECT_NEAR(bird().box().top(), windowHeight(), 8);
  EXPECT_EQ(score(), 0);
  expectResult();
}

TEST_F(DartDodgerTest, AMissileKillsWithItsOwnSound) {
  begin("iWannaFly");
  tap(windowCentre());
  ASSERT_TRUE(flyUntil([this] {
    const Node* missile = findPicture("daodan0001");
    return missile && std::abs(missile->x() - bird().x()) < 100;
  }));
  review("darts-missile");
  // With the darts gone and the bird kept at the missile's height, the missile is what kills it,
  // so the sound must be its own.
  for (Node* dart : findPictures("obstacle")) dart->removeFromParent();
  const float lane = findPicture("daodan0001")->y();
  ASSERT_TRUE(playUntil([this] { return dead(); }, [&] { bird().setY(lane); }, 0.5f));
  EXPECT_TRUE(heard("Fly_die"));
}

// Its pieces are not children of the node that the other hazards are in.
TEST_F(DartDodgerTest, AContinueAlsoClearsAGroupInMidFlight) {
  begin("iWannaFly");
  Traffic& traffic = *find<Traffic>();
  // Sets the traffic going directly, with no touch to start the run.
  traffic.restart();
  seconds(6);
  const auto pieces = hazards();
  const auto piece = std::ranges::find(pieces, Traffic::kGroupPiece, &Node::tag);
  ASSERT_NE(piece, pieces.end());
  const Rect place = (*piece)->worldBox();
  // Asks about the same box before and after, so the second answer shows that the piece no longer
  // kills, and not only that its node has gone.
  EXPECT_TRUE(traffic.hazardAt(place));
  traffic.restart();
  EXPECT_FALSE(traffic.hazardAt(place));
  EXPECT_THAT(hazards(), testing::IsEmpty());
}

}  // namespace
}  // namespace mv::dart_dodger

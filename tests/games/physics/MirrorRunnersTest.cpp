/*
 * Plays the mirrored runners game with a route search, and uses the same search to prove that the
 * obstacle sets can be run. Route folds both halves of the screen onto one side of the centre
 * line, so planning for one runner serves for both. runAStretch() builds a route from the sets now
 * in the scene, follows its first part and is called again by runTo() until the score is reached.
 * The other tests place runners and items by hand to provoke crashes, continues and double
 * pick-ups.
 */
#include <array>
#include <map>

#include "games/physics/mirror_runners/GameZAGALayer.h"
#include "tests/support/GameTest.h"

namespace mv::mirror_runners {
namespace {

constexpr float kStride = 5;  // px a step
constexpr float kRunnerRadius = 23;

// Relies on the tags of all pick-ups being numbered from kStar up, with the obstacles below it.
bool isPickup(const Node& item) { return item.tag() >= ObstacleSet::kStar; }

// Finds the taps that take the most pick-ups, within human limits: no more than five taps a second, and
// room to be three steps early or late. Places are (distance right of the centre line, height).
class Route {
 public:
  static constexpr int kStepsBetweenTaps = 12;
  static constexpr float kMargin = 20;  // px
  // Far below anything pick-ups could make up for. Those taken before a crash may lift a total to,
  // say, -998, so any negative total means there is no way through.
  static constexpr int kCrash = -1000;

  // With `endOffset`, the route has to end that far from the centre line, heading outwards.
  Route(const std::vector<ObstacleSet*>& sets, Vec2 start, int length, std::optional<float> endOffset = {})
      : start_(start), length_(length), endOffset_(endOffset) {
    for (const ObstacleSet* set : sets) {
      for (const Node* item : set->children()) note(*item, {std::abs(item->x()), item->worldPosition().y});
    }
  }

  int pickups(int heading) { return best(0, 0, heading); }
  // A tap has to be strictly better; on a tie the runner keeps its heading.
  bool tapsAt(int step, int across, int heading) {
    return run(step, across, -heading, kStepsBetweenTaps) > run(step, across, heading, 1);
  }

 private:
  struct Item {
    Vec2 place;
    float reach;
  };

  void note(const Node& item, Vec2 place) {
    if (isPickup(item)) return pickups_.push_back({place, 36});
    // A square that spins reaches out by its half diagonal. At a width of 100 that is 70.7 instead
    // of 50, and with 23 for the runner and 20 to spare the reach is 113.7.
    const float corner = item.tag() == ObstacleSet::kSquareSpinner ? std::sqrt(2.f) : 1;
    obstacles_.push_back({place, corner * item.width() / 2 + kRunnerRadius + kMargin});
  }

  int worth(int step, int across) const {
    const Vec2 at{std::abs(start_.x + across * kStride), start_.y + step * kStride};
    // At a width of 640 the limit is 320 - 23 - 20 = 277 px from the centre line.
    if (at.x > windowWidth() / 2 - kRunnerRadius - kMargin) return kCrash;
    for (const Item& item : obstacles_) {
      if (std::abs(at.y - item.place.y) < item.reach && at.distanceTo(item.place) < item.reach) return kCrash;
    }
    return static_cast<int>(std::ranges::count_if(pickups_, [&](const Item& item) {
      // The band is one stride high and a step climbs one stride, so a pick-up counts in a single
      // step and never twice.
      return at.y >= item.place.y && at.y < item.place.y + kStride &&
             std::abs(at.x - item.place.x) <= item.reach;
    }));
  }

  // Walks a number of strides without a choice, then lets best() decide again. After a tap that is
  // 12 strides, which keeps the taps apart.
  int run(int step, int across, int heading, int steps) {
    if (steps == 0) return best(step, across, heading);
    // The route ends before the strides are used up, so a tap in its last 11 steps is ruled out.
    if (step == length_) return kCrash;
    const int here = worth(step + 1, across + heading);
    return here < 0 ? kCrash : here + run(step + 1, across + heading, heading, steps - 1);
  }

  int best(int step, int across, int heading) {
    if (step == length_) {
      const float outwards = (start_.x + across * kStride) * heading;
      // Either side will do. From 120 px right, 48 strides to the left end at -120, and heading
      // left makes that 120 outwards. The exact comparison works because places are whole strides
      // from the start.
      return !endOffset_ || outwards == *endOffset_ ? 0 : kCrash;
    }
    // The recursion adds entries while this one is being filled in. Iterators into a std::map stay
    // valid through that, and later calls have a higher step, so they never read the unfinished
    // value.
    const auto [known, isNew] = best_.try_emplace({step, across, heading});
    if (isNew)
      known->second = std::max(run(step, across, heading, 1), run(step, across, -heading, kStepsBetweenTaps));
    return known->second;
  }

  Vec2 start_;
  int length_;  // steps
  std::optional<float> endOffset_;
  std::vector<Item> obstacles_;
  std::vector<Item> pickups_;
  std::map<std::array<int, 3>, int> best_;
};

class MirrorRunnersTest : public GameTest {
 protected:
  void start() {
    begin("ZAGA");
    runner_ = find<Player>();
    seconds(3);
    review("runners-start");
    tap(windowCentre());
  }

  float offset() const { return runner_->x() - windowWidth() / 2; }
  int heading() const { return runner_->movingRight() ? 1 : -1; }
  // A runner that no longer updates is taken as crashed.
  bool crashed() const { return !runner_->isUpdating(); }

  // Plans as far as the shortest screen shows, and follows the first half of that.
  void runAStretch() {
    const float from = offset();
    Route route(findAll<ObstacleSet>(), {from, runner_->worldPosition().y}, 130);
    for (int step = 0; step < 60 && !crashed();) {
      // The sideways place comes from the runner's real position, not from a count, so the plan is
      // looked up where the runner actually is.
      if (route.tapsAt(step, static_cast<int>(std::lround((offset() - from) / kStride)), heading())) {
        fingerDown(windowCentre());
        fingerUp(windowCentre());
        // The press and the release are counted as a step each, which leaves ten of the twelve.
        steps(Route::kStepsBetweenTaps - 2);
        step += Route::kStepsBetweenTaps;
      } else {
        steps(1);
        ++step;
      }
    }
  }

  bool runTo(int points) {
    // At most 40 stretches, so a run that earns nothing ends too.
    for (int left = 40; left > 0 && score() < points && !crashed(); --left) runAStretch();
    return score() >= points && !crashed();
  }

  // Weaves about 130 px from the centre line, where most stretches have something.
  void runIntoAnObstacle() {
    ASSERT_TRUE(playUntil([&] { return crashed(); },
                          [&] {
                            const float outwards = offset() * heading();
                            // Turns back beyond 150 px on the way out and within 110 px on the way
                            // in, which keeps the runner on one side.
                            if (outwards > 150 || (outwards < 0 && outwards > -110)) tap(windowCentre());
                            steps(3);
                          }));
  }

  Player* runner_ = nullptr;
};

TEST_F(MirrorRunnersTest, ARunGoesOnAfterAContinueAndEndsWithItsScoreSaved) {
  start();
  ASSERT_TRUE(runTo(12));
  review("runners-middle");
  ASSERT_TRUE(runTo(30));
  review("runners-later");
  EXPECT_EQ(score(), 2 * (timesHeard("Stars.mp3") + timesHeard("Fly_coin")));
  EXPECT_LE(findAll<ObstacleSet>().size(), 6u);

  runIntoAnObstacle();
  seconds(0.3f);
  review("runners-death");
  const std::size_t sets = findAll<ObstacleSet>().size();
  const int before = heading();
  tap(windowCentre());
  // A tap after the crash must not turn the runners.
  EXPECT_EQ(heading(), before);
  acceptContinue();
  ASSERT_TRUE(waitUntil([&] { return !crashed(); }));
  EXPECT_NEAR(offset(), 0, kStride);
  // The continue clears away one set.
  EXPECT_EQ(findAll<ObstacleSet>().size(), sets - 1);
  ASSERT_TRUE(runTo(score() + 4));

  expectResult();
}

TEST_F(MirrorRunnersTest, TheyWaitSafelyButOneTapRunsThemIntoTheSides) {
  begin("ZAGA");
  seconds(10);
  EXPECT_FALSE(find<ObstacleSet>());
  tap(windowCentre());
  EXPECT_EQ(findAll<ObstacleSet>().size(), 2u);

  ASSERT_TRUE(waitUntil([&] { return runHasEnded(); }));
  const std::vector<Player*> pair = findAll<Player>();
  EXPECT_NEAR(pair[0]->x() + pair[1]->x(), windowWidth(), 0.1);
  EXPECT_NEAR(std::min(pair[0]->x(), pair[1]->x()), kRunnerRadius, kStride);
  EXPECT_TRUE(resultIsShown());
}

TEST_F(MirrorRunnersTest, AContinueAfterACrashIntoTheSidesNeverStartsInsideAnObstacle) {
  start();
  ASSERT_TRUE(runTo(10));
  // Puts both runners at the window's edge, which is a crash without any obstacle.
  for (Player* runner : findAll<Player>()) runner->setX(0);
  ASSERT_TRUE(waitUntil([&] { return crashed(); }));
  ObstacleSet* set = findAll<ObstacleSet>().back();
  // Moves an obstacle to the centre at the runners' height, where they come back. The other sets
  // go, so this is the one the continue has to deal with.
  set->childAt(0)->setPosition(set->worldToLocal({windowWidth() / 2, runner_->worldPosition().y}));
  for (ObstacleSet* other : findAll<ObstacleSet>()) {
    if (other != set) other->removeFromParent();
  }
  acceptContinue();
  ASSERT_TRUE(waitUntil([&] { return !crashed(); }));
  steps(10);
  EXPECT_FALSE(crashed());
}

TEST_F(MirrorRunnersTest, APickupThatBothRunnersTouchInOneStepPaysOnce) {
  start();
  ObstacleSet* set = find<ObstacleSet>();
  const std::vector<Node*> items = set->children();
  Node* pickup = *std::ranges::find_if(items, [](const Node* item) { return isPickup(*item); });
  // Both runners meet on the centre line, and the pick-up is laid right there.
  for (Player* runner : findAll<Player>()) runner->setX(windowWidth() / 2);
  pickup->setPosition(set->worldToLocal(runner_->worldPosition()));
  steps(3);
  // A pick-up is worth 2; paying each runner would make it 4.
  EXPECT_EQ(score(), 2);
}

// Every set is entered and left in the same way, so this holds for any order of them.
TEST_F(MirrorRunnersTest, EverySetCanBeRunWithAllItsPickupsOnNarrowAndWideScreens) {
  for (const Size screen : {Size(640, 960), Size(768, 1024)}) {
    options.screen = screen;
    launch();
    Scene& empty = emptyScene();
    const float handOver = screen.width == 640 ? 120 : 185;  // px from the centre line
    for (int number = 1; number <= ObstacleSet::kCount; ++number) {
      ObstacleSet* set = empty.addChild(make<ObstacleSet>(number));
      const auto pickups = std::ranges::count_if(set->children(), [](Node* item) { return isPickup(*item); });
      // Starts half a spacing below the set and ends half a spacing above it, at the same distance
      // from the centre line and heading outwards. Earlier sets stay in the scene but are not
      // passed in, so they don't count.
      Route route({set}, {handOver, -ObstacleSet::kSpacing / 2}, ObstacleSet::kSpacing / kStride, handOver);
      EXPECT_GE(pickups, 3);
      EXPECT_EQ(route.pickups(1), pickups) << "set " << number << " at width " << screen.width;
    }
  }
}

}  // namespace
}  // namespace mv::mirror_runners

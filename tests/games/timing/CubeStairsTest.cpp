/*
 * Plays the stairs with a player who looks a few rows ahead and taps to turn. steer() works hop by
 * hop: it collects the blocks, works out where the present hop will land, compares both ways on
 * from there with prospects(), and waits for the landing. A tap in the air turns the hop after it,
 * not the one under way. The blocks are kept in blocks_ just for one hop, so prospects() and
 * solidBlockAt() are meant to be used from steer().
 */
#include "engine/store/Store.h"
#include "games/timing/cube_stairs/FailGame.h"
#include "tests/support/GameTest.h"

namespace mv::cube_stairs {
namespace {

class CubeStairsTest : public GameTest {
 protected:
  static constexpr int kRowsSeenAhead = 4;
  // Far larger than the pick-ups on a route, at most one a row. Two pick-ups and then a hole are 2
  // - 1000 = -998, worse than a route with none that holds.
  static constexpr int kFall = -1000;

  static Vec2 topOf(const Block& block) { return block.localToWorld(block.standingPoint()); }
  static Vec2 hopFrom(Vec2 point, int direction) { return point + Vec2(direction * kHalfBlock, -kRowDrop); }
  Vec2 feet() { return find<Hopper>()->worldPosition(); }
  int hops() { return timesHeard("Cutebaby_down"); }

  Block* solidBlockAt(Vec2 point) {
    // Matches by distance because the points are calculated; a hole counts as no block at all.
    const auto found = std::ranges::find_if(
        blocks_, [&](Block* block) { return block->isSolid() && topOf(*block).distanceTo(point) < 40; });
    return found == blocks_.end() ? nullptr : *found;
  }

  // The most pick-ups on any route from there.
  int prospects(Vec2 point, int rows) {
    const Block* block = solidBlockAt(point);
    if (!block) return kFall;
    const int here = block->child(kStar) || block->child(kOrange) || block->child(kWatermelon);
    if (rows == 0) return here;
    // Tries both ways in each row, so 4 rows take at most 1 + 2 + 4 + 8 + 16 = 31 calls.
    return here + std::max(prospects(hopFrom(point, -1), rows - 1), prospects(hopFrom(point, 1), rows - 1));
  }

  void setOff() {
    // A run goes left first, also after a continue, so the direction is set back here.
    direction_ = -1;
    fingerDown(windowCentre());
    fingerUp(windowCentre());
  }

  // Early in each hop, sees where it will land and taps if the other way is better from there.
  void steer(int count) {
    for (int i = 0; i < count; ++i) {
      blocks_ = findAll<Block>();
      // Takes off the little that he has risen already, to reckon from the block he left.
      const Vec2 landing = hopFrom(feet() - Vec2(0, kLiftAtTakeOff), direction_);
      // If both ways are equal he keeps his direction and saves the tap.
      if (prospects(hopFrom(landing, -direction_), kRowsSeenAhead) >
          prospects(hopFrom(landing, direction_), kRowsSeenAhead)) {
        direction_ = -direction_;
        tap(windowCentre());
      }
      const int before = hops();
      // Returns at the sound of the landing, so that the next round starts early in the next hop.
      ASSERT_TRUE(waitUntil([&] { return hops() > before; }, 1)) << "fell at a score of " << score();
    }
  }

 private:
  static constexpr float kLiftAtTakeOff = 5;  // px, roughly

  std::vector<Block*> blocks_;
  int direction_ = -1;
};

TEST_F(CubeStairsTest, ARunGoesOnAfterAContinueAndEndsWithItsScoreSaved) {
  begin("Stepdown");
  review("stairs-start");
  setOff();
  steer(44);
  review("stairs-middle");
  steer(160);
  EXPECT_TRUE(heard("Drive_Prop"));
  // At the sound of a landing its own point is not in yet, hence the - 1. Each pick-up with this
  // sound adds 2.
  EXPECT_EQ(score(), hops() - 1 + 2 * timesHeard("Drive_Prop"));
  EXPECT_GT(watermelonsWon(), 0);
  // The rows left behind are taken away, or the number would grow with the run.
  EXPECT_LT(find<Staircase>()->childCount(), 30);

  ASSERT_TRUE(waitUntil([&] { return heard("FallDie"); }));
  const int firstLife = hops();
  acceptContinue();
  seconds(1);
  review("stairs-revived");
  const int before = score();
  setOff();
  steer(30);
  EXPECT_GE(score(), before + 30);

  expectResult();
  // The record counts landings within one life, without the points for pick-ups. The second life
  // is far shorter, so the first one's number stands.
  EXPECT_EQ(store().integer("FailGame_Record"), firstLife);
  seconds(3);
  review("stairs-end");
}

TEST_F(CubeStairsTest, AnOrangeClosesTheHolesAhead) {
  begin("Stepdown");
  // A failure inside steer() leaves only steer(), so the loop asks HasFailure() itself, and 400
  // hops are the limit for an orange to turn up.
  setOff();
  while (!heard("Charles_Shield") && hops() < 400 && !HasFailure()) steer(1);
  ASSERT_TRUE(heard("Charles_Shield"));
  std::vector<Ref<Block>> holes;
  for (Block* block : findAll<Block>()) {
    // Takes only holes more than a row below his feet. The Ref keeps each one for the check, even
    // if its row is removed meanwhile.
    if (!block->isSolid() && topOf(*block).y < feet().y - kRowDrop) holes.emplace_back(block);
  }
  ASSERT_FALSE(holes.empty());
  seconds(1.2f);
  for (const Ref<Block>& hole : holes) EXPECT_TRUE(hole->isSolid() && hole->scaleX() == 1);
}

TEST_F(CubeStairsTest, TwoTapsInOneHopTurnOnceAndAShortRunGetsNoContinue) {
  begin("Stepdown");
  const float start = feet().x;
  setOff();
  tap(windowCentre());
  tap(windowCentre());
  EXPECT_EQ(timesHeard("Zaga_turn"), 1);
  ASSERT_TRUE(waitUntil([&] { return score() == 3; }));
  // The first hop was under way and still goes left. One turn makes the next two go right, which
  // is half a block right of the start; a second turn would have ended elsewhere.
  EXPECT_NEAR(feet().x, start + kHalfBlock, 1);  // left, right, right

  ASSERT_TRUE(waitUntil([&] { return runHasEnded(); }));
  EXPECT_FALSE(continueIsOffered());
  expectResult();
}

TEST_F(CubeStairsTest, WithoutALevelTheHopperWaitsOnTheLastRow) {
  launch();
  QubesData* level = QubesData::getInstance();
  // Replaces the level in place, so that getInstance() gives the same address with no rows behind
  // it. It needs launch() before it and begin() after it, as the run takes its rows from there.
  std::destroy_at(level);
  std::construct_at(level, "absent.json");
  EXPECT_EQ(takeProblems().size(), 1);

  begin("Stepdown");
  setOff();
  seconds(2);
  // He lands on the one row there is, gets his point and stays, with no fall.
  EXPECT_EQ(hops(), 1);
  EXPECT_EQ(score(), 1);
  EXPECT_FALSE(runHasEnded());
}

}  // namespace
}  // namespace mv::cube_stairs

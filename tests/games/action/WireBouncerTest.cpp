/*
 * Plays the wire bouncing game with a small autopilot and checks pick-ups, the continue, losses
 * and how the wire is built. diveTarget() predicts where a dive begun now would land; playSafely()
 * and the aiming lambdas decide from that whether to tap, and playUntil() consults them as the run
 * goes on. The last two tests leave the ball alone and move the wire directly, checking its blocks
 * after each move.
 */
#include "games/action/wire_bouncer/WireBounceLayer.h"
#include "tests/support/GameTest.h"

namespace mv::wire_bouncer {
namespace {

constexpr float kWireSpeed = 10;  // px a step

class WireBouncerTest : public GameTest {
 protected:
  void SetUp() override {
    begin("WireBounce");
    ball = find<WireBall>();
    wire = find<Wire>();
  }

  // The block that a dive begun now would come down on, and where.
  std::pair<const WireBlock*, float> diveTarget() const {
    float x = ball->x();
    float speed = 25;
    // Repeats the fall step by step: the speed grows by 0.5 before it is applied, so the drops are
    // 25.5, 26, 26.5 and so on. From y = 600 that gives 574.5, 548.5, 522, 495 and 467.5, so a
    // block with its top at 480 is met on the fifth step, 50 px further along. Below 400 without a
    // hit, the dive has gone into a gap.
    for (float y = ball->y(); y > 400;) {
      x += kWireSpeed;
      y -= speed += 0.5f;
      const WireBlock* block = wire->blockAt(x);
      if (block && y <= block->top()) return {block, x};
    }
    return {nullptr, x};
  }

  bool isSpikeNear(float x, float distance) const {
    return std::ranges::any_of(wire->items(), [&](const Sprite* item) {
      // Spikes are recognised by having no tag. Only the sideways distance counts, so height plays
      // no part.
      return item->tag() == kNoTag && std::abs(item->worldPosition().x - x) < distance;
    });
  }

  // Takes the first spot with room for error, which leaves most of the bounce in hand should there be none.
  void playSafely() {
    const auto [block, x] = diveTarget();
    // Dives only from 590 up, onto a block, and with no spike within 55 px of a point one step
    // past the landing. Otherwise it waits for a later call.
    if (ball->y() < 590 || !block || isSpikeNear(x + 10, 55)) return;
    // A landing near the block's middle leaves a margin on both sides for a small error in the
    // prediction.
    if (std::abs(block->worldPosition().x - x) < 55) tap(windowCentre());
  }

  void diveOntoASpike() {
    const auto aim = [&] {
      const auto [block, x] = diveTarget();
      // A spike within 8 px of the landing is close enough to aim for. Until one comes up,
      // playSafely() keeps the ball alive.
      if (ball->y() > 560 && block && isSpikeNear(x, 8)) return tap(windowCentre());
      playSafely();
    };
    ASSERT_TRUE(playUntil([&] { return !ball->visible(); }, aim));
  }

  WireBall* ball = nullptr;
  Wire* wire = nullptr;
};

TEST_F(WireBouncerTest, ARunTakesPickUpsGoesOnAfterAContinueAndEndsWithItsScoreSaved) {
  seconds(0.5f);
  review("wire-start");
  tap(windowCentre());
  const auto hasWonBoth = [&] { return score() >= 30 && heard("Stars") && watermelonsWon() > 0; };
  // Losing the ball also ends the wait, so that the next line can report the score it was lost at.
  ASSERT_TRUE(playUntil([&] { return hasWonBoth() || !ball->visible(); }, [&] { playSafely(); }, 300));
  ASSERT_TRUE(ball->visible()) << "lost at " << score();
  review("wire-middle");
  // One point a bounce and two a star: 26 bounces and 2 stars make 30.
  EXPECT_EQ(score(), timesHeard("Wirebounce_jump") + 2 * timesHeard("Stars"));

  diveOntoASpike();
  // Confirms that a spike was what ended the run, which gives the check after the continue its
  // meaning: none may then be left within 250 px.
  ASSERT_TRUE(isSpikeNear(ball->x(), 40));
  acceptContinue();
  seconds(2);
  review("wire-continue");
  EXPECT_FALSE(isSpikeNear(ball->x(), 250));
  // Must come before the next line, which dereferences the block.
  ASSERT_TRUE(wire->blockAt(ball->x()));
  EXPECT_EQ(ball->y(), wire->blockAt(ball->x())->y() + 46);

  const int before = score();
  tap(windowCentre());
  ASSERT_TRUE(playUntil([&] { return score() >= before + 10; }, [&] { playSafely(); }));
  // No player is passed here, so the ball bounces on untended until it is lost.
  ASSERT_TRUE(waitUntil([&] { return !ball->visible(); }, 60));
  expectResult();
  seconds(3);
  review("wire-end");
}

TEST_F(WireBouncerTest, ATapAsTheBallPopsBackInLeavesItWholeAndBouncingToItsFullHeight) {
  tap(windowCentre());
  ASSERT_TRUE(playUntil([&] { return score() >= 10; }, [&] { playSafely(); }));
  diveOntoASpike();
  acceptContinue();
  ASSERT_TRUE(waitUntil([&] { return ball->visible(); }));
  // The ball must still be changing size when the tap comes, or the test would not cover that
  // moment.
  ASSERT_NE(ball->scaleX(), 1);
  const float top = wire->blockAt(ball->x())->top();

  tap(windowCentre());
  // Over 29 steps, 14.5 + 14 + ... + 0.5 adds up to the 217.5 expected below, in keeping with the
  // change of 0.5 a step in diveTarget().
  seconds(29 / 60.f);
  EXPECT_NEAR(ball->y(), top + 217.5f, 2);
  EXPECT_EQ(ball->scaleX(), 1);
  EXPECT_TRUE(ball->visible());
}

TEST_F(WireBouncerTest, ADiveIntoAGapEndsTheRun) {
  tap(windowCentre());
  const auto aim = [&] {
    const auto [block, x] = diveTarget();
    // The reverse of a safe dive: it taps only when the prediction finds no block to land on.
    if (ball->y() > 560 && !block) return tap(windowCentre());
    playSafely();
  };
  ASSERT_TRUE(playUntil([&] { return !ball->visible(); }, aim));
  EXPECT_LT(ball->y(), 440);
  EXPECT_EQ(timesHeard("Floors_die"), 1);
}

TEST_F(WireBouncerTest, APairOfItemsAlwaysHasALevelApproachAndABlockBehindIt) {
  int pairs = 0;
  for (int step = 0; step < 10000; ++step) {
    wire->checkBaseNodeMove();
    const std::vector<WireBlock*>& blocks = wire->blocks();
    // Both neighbours are read, so the first and last blocks are left out. Writing i + 1 < size
    // also avoids an unsigned subtraction.
    for (std::size_t i = 1; i + 1 < blocks.size(); ++i) {
      if (blocks[i]->getCollideCount() != 2) continue;
      // Counts sightings, not blocks: a block that stays on the wire for several steps is counted
      // in each. The count only has to show that the checks were reached.
      ++pairs;
      ASSERT_EQ(blocks[i]->y(), 480);
      ASSERT_EQ(blocks[i + 1]->x() - blocks[i - 1]->x(), 2 * 138);
      ASSERT_LT(blocks[i + 1]->getCollideCount(), 2);
    }
  }
  EXPECT_GT(pairs, 0);
  EXPECT_LE(wire->blocks().size(), 18u);
}

// A block is linked to the one made before it, and the link goes when that block leaves the wire.
TEST_F(WireBouncerTest, EachBlockKnowsTheOneBeforeItForAsLongAsThatOneIsThere) {
  // A copy on purpose, as blocks() changes while the wire moves. These pointers are only compared,
  // so they may outlast their blocks.
  const std::vector<WireBlock*> firstTen = wire->blocks();
  for (int step = 0; step < 3000; ++step) {
    wire->checkBaseNodeMove();
    const std::vector<WireBlock*>& blocks = wire->blocks();
    ASSERT_EQ(blocks.front()->getLastWireBlock(), nullptr);
    for (std::size_t i = 1; i < blocks.size(); ++i) {
      const WireBlock* last = blocks[i]->getLastWireBlock();
      // A missing link is accepted only for the blocks the wire began with. Those made later must
      // point to the block before them.
      ASSERT_TRUE(last == blocks[i - 1] || (!last && std::ranges::count(firstTen, blocks[i]) == 1))
          << "block " << i << " at step " << step;
    }
  }
}

}  // namespace
}  // namespace mv::wire_bouncer

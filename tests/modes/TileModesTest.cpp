#include "modes/endless_tiles/ArcadeLayer.h"
#include "modes/timed_tiles/Mode9.h"
#include "shell/score_bar/TimeBar.h"
#include "tests/support/GameTest.h"

namespace mv::tile_rows {
namespace {

using Kind = Tile::Kind;

class TileModeTest : public GameTest {
 protected:
  // The untapped tiles, lowest first.
  std::vector<Tile*> blocks() {
    std::vector<Tile*> tiles = findAll<Tile>();
    std::erase_if(tiles, [](Tile* tile) { return !tile->hasBlock(); });
    std::ranges::sort(tiles, {}, &Tile::y);
    return tiles;
  }
  Tile* lowest() { return blocks().front(); }

  // So far outside a tile's edge, on the side where the window has room.
  static float beside(const Tile& tile, float distance) {
    return tile.x() < windowCentre().x ? tile.box().right() + distance : tile.x() - distance;
  }

  void tapBlock(Tile* tile) {
    melonsTapped += tile->kind() == Kind::Melon;
    tap(tile);
  }

  void expectHintOn(const Tile& tile) {
    Node* hint = findPicture("Kaishi");
    ASSERT_TRUE(hint);
    EXPECT_TRUE(tile.box().contains(hint->position()));
  }

  int melonsTapped = 0;
};

class EndlessTilesTest : public TileModeTest {
 protected:
  // Takes each lolly and melon as it reaches the lower half of the window.
  void play() {
    for (Tile* tile : blocks()) {
      if (tile->kind() != Kind::Bomb && tile->y() < 2 * rowHeight()) return tapBlock(tile);
    }
  }
  void playTo(int target) {
    ASSERT_TRUE(playUntil([&] { return score() >= target; }, [this] { play(); }));
  }
  Tile* bombInReach() {
    Tile* tile = lowest();
    return tile->kind() == Kind::Bomb && tile->y() > 0 && tile->y() < 2 * rowHeight() ? tile : nullptr;
  }
};

TEST_F(EndlessTilesTest, ARunOutlastsAMissWithAContinueAndEndsOnABomb) {
  begin("ModeArcade");
  review("endless-start");
  playTo(80);
  ASSERT_TRUE(playUntil([this] { return bombInReach(); }, [this] { play(); }));
  review("endless-middle");

  ASSERT_TRUE(waitUntil([this] { return continueIsOffered(); }));
  EXPECT_GT(melonsTapped, 0);
  EXPECT_EQ(watermelonsWon(), melonsTapped);
  Tile* missed = lowest();
  EXPECT_EQ(missed->kind(), Kind::Plain);
  acceptContinue();
  seconds(1);
  EXPECT_NEAR(missed->y(), 0, 0.01);
  EXPECT_TRUE(missed->visible());
  expectHintOn(*missed);

  tap(missed);
  const float y = missed->y();
  steps(1);
  EXPECT_GT(y - missed->y(), 20) << "the speed reached before the miss is kept";
  EXPECT_FALSE(findPicture("Kaishi"));
  playTo(score() + 20);

  ASSERT_TRUE(playUntil([this] { return bombInReach(); }, [this] { play(); }));
  const int before = score();
  tap(bombInReach());
  seconds(0.15f);
  review("endless-end");
  EXPECT_TRUE(heard("Earth_bomb"));
  expectResult();
  EXPECT_EQ(score(), before);
}

TEST_F(EndlessTilesTest, ATouchCountsWithinAHundredPixelsOfABlockAndEndsTheRunBeyond) {
  begin("ModeArcade");
  tap({beside(*lowest(), 90), lowest()->centre().y});
  EXPECT_EQ(score(), 1);

  begin("ModeArcade");
  tap({laneWidth() + 90, 50});
  EXPECT_FALSE(heard("Card_error")) << "the left of the ground is as harmless as a tapped tile";
  tap({beside(*lowest(), 110), lowest()->centre().y});
  tap(lowest());
  steps(8);
  review("endless-wrong");
  expectResult();
  EXPECT_EQ(score(), 0);
}

TEST_F(EndlessTilesTest, AContinueWithNoLollyLeftForTheHintStillGivesTheTouchesBack) {
  begin("ModeArcade");
  playTo(50);
  ASSERT_TRUE(waitUntil([this] { return continueIsOffered(); }));
  for (Tile* tile : blocks()) tile->fill(Kind::Melon, 1);
  acceptContinue();
  seconds(0.6f);
  EXPECT_FALSE(findPicture("Kaishi"));
  const int before = score();
  tap(lowest());
  EXPECT_EQ(score(), before + 1);
}

class TimedTilesTest : public TileModeTest {
 protected:
  // Taps the lowest block so many times, cycling through these pauses.
  void tapAlong(int taps, std::vector<int> pauseSteps) {
    const int target = score() + taps;
    for (int count = 0; count < taps; ++count) {
      tapBlock(lowest());
      steps(pauseSteps[count % pauseSteps.size()]);
    }
    ASSERT_EQ(score(), target);
  }
  float barWidth() { return find<TimeBar>()->fill()->width(); }
};

TEST_F(TimedTilesTest, ARunOutlastsTheClockWithAContinueAndEndsInAWrongLane) {
  begin("ModeClassic");
  seconds(1);
  EXPECT_EQ(barWidth(), 180);
  review("timed-start");
  tapAlong(68, {11});
  tapAlong(1, {2});
  review("timed-middle");
  EXPECT_EQ(timesHeard("Marblechip_time"), 6);

  ASSERT_TRUE(waitFor<LayerFinished>());
  acceptContinue();
  EXPECT_EQ(watermelonsWon(), melonsTapped - 20);
  seconds(2);
  EXPECT_EQ(barWidth(), 180);
  expectHintOn(*lowest());
  tapAlong(15, {11});
  EXPECT_LT(barWidth(), 180);

  tap({beside(*lowest(), 160), lowest()->centre().y});
  steps(8);
  review("timed-end");
  expectResult();
  EXPECT_EQ(score(), 84);
}

TEST_F(TimedTilesTest, TapsFasterThanTheRowsMoveLeaveThemExactlyInPlaceWithALineOnEveryTenth) {
  begin("ModeClassic");
  tapAlong(119, {3, 5, 2, 7, 4});
  seconds(0.3f);
  float y = 0;
  for (Tile* tile : blocks()) EXPECT_EQ(tile->y(), y += rowHeight());
  EXPECT_GE(y, 3 * rowHeight());

  const std::vector<Node*> lines = findPictures("Checkpoint_1");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->parent(), lowest());
  const std::vector<Node*> flags = findPictures("Checkpoint_2");
  ASSERT_EQ(flags.size(), 2u);
  EXPECT_EQ(flags[0]->worldBox().right(), windowWidth() + 1);
  EXPECT_EQ(flags[1]->worldBox().left(), -1);
}

TEST_F(TimedTilesTest, ATouchIsTakenIgnoredOrWrongByItsPlace) {
  enum Outcome { kTaken, kIgnored, kWrong };
  struct Case {
    float besideBlock;  // px
    float rows;         // the height is so many rows and pixels
    float pixels;
    bool nextInSameLane;
    Outcome outcome;
  };
  const Case cases[] = {
      {140, 1.5f, 0, false, kTaken},  {160, 1.5f, 0, false, kWrong},  {160, 1, 25, false, kIgnored},
      {160, 2, -25, false, kIgnored}, {160, 2, -35, false, kWrong},   {-50, 0, 10, false, kTaken},
      {-50, 2, 140, false, kTaken},   {-50, 2, 160, false, kIgnored}, {-50, 3, -10, true, kTaken},
      {-50, 3, 10, true, kIgnored},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(&row - cases);
    begin("ModeClassic");
    forgetLogs();
    Tile* current = lowest();
    current->setX(0);
    blocks()[1]->setX(row.nextInSameLane ? 0 : laneWidth());
    tap({beside(*current, row.besideBlock), row.rows * rowHeight() + row.pixels});
    EXPECT_EQ(score(), row.outcome == kTaken);
    EXPECT_EQ(current->hasBlock(), row.outcome != kTaken);
    EXPECT_EQ(heard("Card_error"), row.outcome == kWrong);
  }
}

TEST(TimeBudgetTest, RefillsShrinkToAFloorAndNeverOverfill) {
  timed_tiles::TimeBudget time;
  const auto secondsAfterTenTaps = [&time] {
    for (int count = 1; count <= 10; ++count) EXPECT_EQ(time.countTap(), count == 10);
    return time.fraction() * 5;
  };
  time.drain(1);
  EXPECT_EQ(secondsAfterTenTaps(), 5);
  for (const float refill : {2.8f, 2.6f, 2.4f, 2.2f, 2.f, 1.8f, 1.6f, 1.5f, 1.5f}) {
    time.drain(9);
    EXPECT_NEAR(secondsAfterTenTaps(), refill, 0.001);
  }
}

}  // namespace
}  // namespace mv::tile_rows

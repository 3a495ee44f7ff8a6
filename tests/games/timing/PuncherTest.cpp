/*
 * Plays the punching game in two ways and checks points, powers, bombs, continues and the clock.
 * For a natural run, punchFoodOnly() forecasts where the flying items will meet the glove and taps
 * when food alone is in line. For exact cases, startQuietly() stops the throwing and serve() then
 * puts a chosen item on the rising fist, so startQuietly() has to come first. The sway of the head
 * and the odds of the menu are tested by calling them directly.
 */
#include "games/timing/puncher/FishFistLayer.h"
#include "tests/support/GameTest.h"

namespace mv::puncher {
namespace {

using enum Item::Kind;

class PuncherTest : public GameTest {
 protected:
  void SetUp() override {
    game = begin<FishFistLayer>("FishFist");
    fist = find<Fist>();
    head = find<Head>();
  }

  // Whether a punch thrown now would meet the item.
  bool inLine(const Item& item) {
    // Distance per step, the same speeds that the test of the meals expects of a punch.
    const float speed = fist->power() == Power::Fire ? 25.5f : fist->power() == Power::Frozen ? 8.5f : 15.5f;
    Rect glove = fist->worldBox();
    Vec2 place = item.position();
    Vec2 velocity = item.velocity();
    // Moves the glove and the item forward together, step by step, until they meet or the glove
    // has passed 780.
    for (; glove.y < 780; glove.y += speed) {
      velocity.y -= 10 * kStepSeconds;
      place += velocity;
      // Errs on the side of caution: for a size of 100 a bomb counts as 120 and food as 70, so a
      // near miss by a bomb holds the punch back and food must be well in line.
      if (glove.intersects(Rect::around(place, item.size() * (item.kind() == Bomb ? 1.2f : 0.7f))))
        return true;
    }
    return false;
  }

  void punchFoodOnly() {
    if (!fist->isReady()) return;
    bool food = false;
    for (Item* item : findAll<Item>()) {
      if (item->wasHit() || !inLine(*item)) continue;
      // One bomb in line calls the punch off, even if food was found before it.
      if (item->kind() == Bomb) return;
      food = true;
    }
    if (food) tap(windowCentre());
  }

  // Starts a game in which nothing is thrown but what the test serves.
  void startQuietly() {
    // The first tap starts the clock without a punch. Done here, it leaves the tap in serve() to
    // throw a real one.
    tap(windowCentre());
    game->stopTimer("throw");
    for (Item* item : findAll<Item>()) item->removeFromParent();
  }

  // Punches, and puts an item right on the rising fist.
  Ref<Item> serve(Item::Kind kind) {
    // An ASSERT cannot be used here, because it returns without a value. The Ref that is handed
    // back lets the caller question the item after the hit.
    EXPECT_TRUE(waitUntil([&] { return fist->isReady(); }));
    tap(windowCentre());
    steps(6);
    Ref<Item> item(game->throwItem(kind, false));
    // The fist and the item may have different parents, so the place goes through world
    // coordinates. The next step lets the game notice the contact.
    item->setPosition(game->worldToLocal(fist->worldPosition()));
    steps(1);
    return item;
  }

  FishFistLayer* game = nullptr;
  Fist* fist = nullptr;
  Head* head = nullptr;
};

TEST_F(PuncherTest, ARunGoesOnAfterAContinueAndEndsWithItsScoreSaved) {
  review("puncher-start");
  tap(windowCentre());
  EXPECT_TRUE(fist->isReady()) << "the first tap only starts the clock";
  ASSERT_TRUE(playUntil([&] { return score() >= 12 || runHasEnded(); }, [&] { punchFoodOnly(); }));
  ASSERT_GE(score(), 12);
  steps(5);
  review("puncher-middle");

  ASSERT_TRUE(waitUntil([&] { return continueIsOffered(); }, 60));
  acceptContinue();
  // Running out of time buys 15 seconds, unlike a bomb, after which the clock goes on from where
  // it was.
  EXPECT_NEAR(game->timeLeft(), 15, 0.5);
  const int before = score();
  ASSERT_TRUE(playUntil([&] { return score() > before; }, [&] { punchFoodOnly(); }, 15));

  ASSERT_TRUE(waitUntil([&] { return runHasEnded(); }, 60));
  expectResult();
  seconds(3);
  review("puncher-end");
}

TEST_F(PuncherTest, EachFoodScoresTurnsTheFistBackAndReplacesThePowerBefore) {
  // The order matters: the second Plain follows Frozen and shows that plain food leaves a power in
  // place, while Sway and Steel after it show that a new power replaces the old one.
  const struct {
    Item::Kind kind;
    int points;
    Power power;
    float nextPunchSpeed;
  } meals[] = {{Plain, 1, Power::None, 15.5f},   {Fire, 2, Power::Fire, 25.5f},
               {Frozen, 2, Power::Frozen, 8.5f}, {Plain, 1, Power::Frozen, 8.5f},
               {Sway, 2, Power::Sway, 15.5f},    {Steel, 2, Power::Steel, 15.5f}};
  startQuietly();
  for (const auto& meal : meals) {
    const int before = score();
    EXPECT_TRUE(serve(meal.kind)->wasHit());
    EXPECT_EQ(score(), before + meal.points);
    EXPECT_LT(fist->velocity().y, 0);
    EXPECT_EQ(fist->power(), meal.power);
    EXPECT_LE(game->timeLeft(), 30);

    ASSERT_TRUE(waitUntil([&] { return fist->isReady(); }));
    tap(windowCentre());
    EXPECT_EQ(fist->velocity().y, meal.nextPunchSpeed);
    steps(12);
    // The loop variable is a reference into the array, so the subtraction gives the index of the
    // meal.
    review("puncher-meal-" + std::to_string(&meal - meals));
  }
  seconds(10);
  EXPECT_EQ(fist->power(), Power::None);
  EXPECT_TRUE(fist->isReady());
}

TEST_F(PuncherTest, TheSteelGloveGoesThroughFoodAndBombsAndAWatermelonIsPaidOnceEitherWay) {
  startQuietly();
  serve(Watermelon);
  EXPECT_GT(fist->velocity().y, 0);
  serve(Steel);
  for (const Item::Kind kind : {Plain, Bomb, Watermelon}) {
    serve(kind);
    EXPECT_GT(fist->velocity().y, 0);
  }
  // Gives the run time to end, in case the bomb did count. The score of 3 is 2 for Steel and 1 for
  // Plain; the two watermelons are one without the steel glove and one with it.
  seconds(2);
  EXPECT_FALSE(runHasEnded());
  EXPECT_EQ(score(), 3);
  EXPECT_EQ(watermelonsWon(), 2);
}

TEST_F(PuncherTest, ABombEndsTheRunAndTheContinueKeepsTheTimeLeft) {
  startQuietly();
  for (int i = 0; i < 5; ++i) serve(Plain);
  seconds(5);
  serve(Bomb);
  const float time = game->timeLeft();
  seconds(0.8f);
  review("puncher-bomb");
  acceptContinue();
  EXPECT_NEAR(game->timeLeft(), time, 0.5);
  EXPECT_EQ(fist->color(), kWhite);
  serve(Bomb);
  expectResult();
}

TEST_F(PuncherTest, ASwayWhoseBoundIsJustPastTheEdgeDoesNotPinTheHead) {
  const float edge = windowWidth() - head->width() / 2;
  // The sway reaches 100 to either side, so its right bound is edge + 2, where the head cannot go.
  // It must turn at the edge all the same and get to the left bound, edge - 98 - 100 = edge - 198.
  head->setX(edge - 98);
  head->markSwayCentre();
  float least = edge;
  for (int step = 0; step < 100; ++step) {
    head->slide(kStepSeconds, true);
    least = std::min(least, head->x());
    EXPECT_LE(head->x(), edge);
  }
  EXPECT_EQ(least, edge - 198);
}

TEST(PuncherMenuTest, FromTwentyPointsPairsAndBombsComeMoreOften) {
  const Menu menu;
  const struct {
    int score;
    float pairs, bombs;  // shares of the draws
  } cases[] = {{19, 40 / 101.f, 20 / 151.f}, {20, 60 / 101.f, 80 / 211.f}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.score);
    constexpr int kDraws = 4000;
    int pairs = 0;
    int bombs = 0;
    for (int draw = 0; draw < kDraws; ++draw) {
      pairs += menu.rollCount(expected.score) == 2;
      bombs += menu.rollKind(expected.score) == Bomb;
    }
    // With 4000 draws the standard error is below 0.008, so 0.04 leaves room for chance. It is
    // still far less than the jump being tested, from about 0.40 to 0.59 for pairs and from 0.13
    // to 0.38 for bombs.
    EXPECT_NEAR(pairs / float(kDraws), expected.pairs, 0.04);
    EXPECT_NEAR(bombs / float(kDraws), expected.bombs, 0.04);
  }
}

}  // namespace
}  // namespace mv::puncher

/*
 * Plays the burger game by reading the order off the board and pressing the matching buttons.
 * order() takes the layers that are still bright, from the bottom; addLayers() presses for the
 * lowest of them each time, and finishOrder() completes a burger and waits for the next one. The
 * tests use these to check the points, the time bar, the continue and which node receives a touch.
 */
#include "engine/base/Format.h"
#include "games/board/burgers/FeedGame.h"
#include "tests/support/GameTest.h"

namespace mv::burgers {
namespace {

using enum Ingredient;

class BurgersTest : public GameTest {
 protected:
  void SetUp() override { game_ = begin<FeedGame>("Feed"); }

  // The layers on the board that are not dark yet, from the bottom.
  std::vector<Ingredient> order() {
    std::vector<Ingredient> layers;
    for (Node* layer : find<OrderBoard>()->children()) {
      if (layer->opacity() == 255) layers.push_back(static_cast<Ingredient>(layer->tag()));
    }
    return layers;
  }

  void press(Ingredient kind) { tap(findPicture(format("Button_%d", static_cast<int>(kind)))); }
  void addLayers(int count) {
    for (int i = 0; i < count; ++i) {
      // Between orders the board may have no bright layer, and front() needs at least one.
      ASSERT_TRUE(waitUntil([this] { return !order().empty(); }));
      press(order().front());
      // Gives the pressed layer time to go dark, or the next reading of order() could return it
      // again.
      seconds(0.2f);
    }
  }
  void finishOrder() {
    addLayers(order().size());
    seconds(0.5f);
  }

  FeedGame* game_ = nullptr;
};

TEST_F(BurgersTest, ARunGoesOnAfterAContinueAndEndsWithItsScoreSaved) {
  seconds(6);
  // Six idle seconds leave the bar full, because it starts to drain only with the first press.
  EXPECT_EQ(game_->bar(), 100);
  review("burgers-start");
  int layers = 0;
  for (int burger = 0; burger < 8; ++burger) {
    layers += order().size();
    finishOrder();
  }
  // One layer is held back so that the run ends within an order, which the continue must then
  // keep.
  const int allButTheLast = order().size() - 1;
  addLayers(allButTheLast);
  review("burgers-middle");
  EXPECT_EQ(score(), layers + allButTheLast);
  EXPECT_EQ(watermelonsWon(), 8);

  acceptContinue();
  seconds(3);
  // Three seconds after the continue the bar still stands at half, and the one layer that was
  // missing is still wanted.
  EXPECT_EQ(game_->bar(), 50) << "the bar waits for a press";
  EXPECT_THAT(order(), testing::ElementsAre(Bun));
  addLayers(1);
  review("burgers-served");
  EXPECT_EQ(score(), layers + allButTheLast + 1);
  expectResult();
  seconds(3);
  review("burgers-end");
}

TEST_F(BurgersTest, AWrongPressCostsTimeAndFourPointsGetNoContinue) {
  // The order begins with a bun, so meat is wrong: the bar drops from 100 to about 90, and the
  // button shows another picture for a moment.
  press(Meat);
  EXPECT_NEAR(game_->bar(), 90, 1);
  EXPECT_EQ(score(), 0);
  EXPECT_TRUE(findPicture("Button_5"));
  review("burgers-wrong");
  seconds(0.3f);
  EXPECT_FALSE(findPicture("Button_5"));

  addLayers(4);
  expectResult();
  EXPECT_EQ(score(), 4);
}

TEST_F(BurgersTest, ARightPressGivesLessTimeWithEachOrderDownToFive) {
  constexpr float kDrainedDuringATap = 1;
  // A wrong press sets the bar draining without using up a layer of the first order.
  press(Meat);
  for (const int refill : {10, 9, 8, 7, 6, 5, 5}) {
    // Waiting for less than 85 leaves room for the largest refill, as 85 + 10 stays below the full
    // 100.
    ASSERT_TRUE(waitUntil([this] { return game_->bar() < 85; }));
    const float before = game_->bar();
    press(Bun);
    // From 84.5 a refill of 10 should read 84.5 + 10 - 1 = 93.5. Only the first layer of each
    // order is measured; finishOrder() then adds the rest.
    EXPECT_NEAR(game_->bar(), before + refill - kDrainedDuringATap, 0.1f);
    finishOrder();
  }
}

TEST_F(BurgersTest, BetweenOrdersPressesDoNothingAndTheBurgerLeaves) {
  EXPECT_THAT(order(), testing::UnorderedElementsAre(Bun, Vegetables, Vegetables, Cheese, Meat, Bun));
  addLayers(5);
  // Pressed directly rather than through addLayers(), whose pause would let time pass before the
  // two presses that must do nothing.
  press(Bun);
  const float bar = game_->bar();
  press(Bun);
  press(Meat);
  EXPECT_EQ(game_->bar(), bar);
  EXPECT_EQ(score(), 6);
  seconds(0.7f);
  EXPECT_FALSE(find<Feed>());
  EXPECT_GE(order().size(), 5u);
}

// The buttons hear their touches first; what misses them ends at the game, until the run is over.
TEST_F(BurgersTest, TouchesBesideTheButtonsStopAtTheGameUntilItEnds) {
  int heardBelow = 0;
  // The listener sits on the game's parent, so it hears just those touches that the game lets
  // through.
  game_->parent()->listenToAllTouches({.began = [&](std::span<const Touch>) { ++heardBelow; }});
  const Vec2 beside{windowWidth() - 20, windowHeight() * 0.6f};
  tap(beside);
  press(order().front());
  EXPECT_EQ(heardBelow, 0);
  EXPECT_EQ(score(), 1) << "the button took its touch";

  ASSERT_TRUE(waitUntil([this] { return resultIsShown(); }, 15)) << "one point gets no continue";
  // Takes the result away so that it cannot catch the next tap itself.
  find<GameOverLayer>()->removeFromParent();
  seconds(0.1f);
  tap(beside);
  EXPECT_EQ(heardBelow, 1);
}

}  // namespace
}  // namespace mv::burgers

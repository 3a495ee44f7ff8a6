/*
 * Checks how a swipe turns into a throw, then plays the basketball game with swipes on the screen.
 * Aimed throws lead the moving top hoop and allow for a bounce off a wall, while straight ones
 * show what a ball scores on its way down. The last test builds courts directly on the layer and
 * follows a moving hoop in each.
 */
#include <limits>

#include "games/physics/basketball/BasketballLayer.h"
#include "games/physics/basketball/Swipe.h"
#include "tests/support/GameTest.h"

namespace mv::basketball {
namespace {

class BasketballTest : public GameTest {
 protected:
  // Leaning by so many px to the right for every 200 up.
  void swipe(float lean = 0) {
    const Vec2 start{windowWidth() / 2, 200};
    fingerDown(start);
    fingerUp(start + Vec2(lean, 200));
  }

  // Watches the top hoop for a step, and aims at where it will be when the ball comes down.
  void throwAtTheTopHoop() {
    constexpr int kStepsOfFlight = 48;
    constexpr float kLeanPerPx = 0.27f;
    const BallFrameNode* hoop = find<BallFrameNode>();
    const float before = hoop->x();
    steps(1);
    // One step shows the hoop's speed, which is carried on for the 48 steps until the ball comes
    // down.
    const float ahead = hoop->x() + (hoop->x() - before) * kStepsOfFlight;
    // A hoop turns 100 px from either edge, so a place beyond that is mirrored back. On a 640 px
    // screen, 600 turns at 540 and becomes 480, which is 160 right of the middle and needs a lean
    // of 43.2.
    const float turn = std::clamp(ahead, 100.f, windowWidth() - 100);
    swipe((2 * turn - ahead - windowWidth() / 2) * kLeanPerPx);
  }

  void throwUntilTheEnd() {
    // The limit keeps a run that fails to end from hanging the test.
    for (int throws = 0; throws < 100 && !runHasEnded(); ++throws) {
      throwAtTheTopHoop();
      seconds(0.85f);
      if (throws == 12) review("hoops-middle");
    }
  }
};

TEST(BasketballSwipeTest, AThrowLeansHalfAsFarAsItsSwipeAndNeedsMoreThan20Up) {
  // The swipe points at 45 degrees and the throw at 67.5, halfway between it and straight up.
  EXPECT_NEAR(toDegrees(throwDirection({100, 100})->angle()), 67.5, 0.01);
  EXPECT_NEAR(toDegrees(throwDirection({-100, 100})->angle()), 112.5, 0.01);
  EXPECT_EQ(throwDirection({0, 21}), Vec2(0, 1));
  // Exactly 20 up is still no throw, however wide the swipe.
  EXPECT_FALSE(throwDirection({300, 20}));
  // An infinite swipe must still give a usable direction, not one that is not a number.
  EXPECT_EQ(throwDirection({std::numeric_limits<float>::infinity(), 1e38f}), Vec2(0, 1));
}

TEST_F(BasketballTest, ARunGetsTwentySecondsMoreOnceAndEndsWithItsScoreSaved) {
  begin("BasketBall");
  seconds(2);
  review("hoops-start");
  EXPECT_TRUE(findText("0:45")) << "the clock waits for the first throw";

  throwUntilTheEnd();
  EXPECT_TRUE(findText("0:00"));
  EXPECT_TRUE(heard("Basketball_impact"));
  acceptContinue();
  EXPECT_TRUE(findText("0:20"));
  const int before = score();
  EXPECT_GT(before, 30);

  throwUntilTheEnd();
  EXPECT_GT(score(), before);
  expectResult();
  seconds(3);
  review("hoops-end");
}

TEST_F(BasketballTest, ABallRisesThroughTheHoopsFreelyAndScoresOneTwoThreeOnItsWayDown) {
  for (Size screen : {Size(640, 960), Size(640, 1136), Size(768, 1024)}) {
    SCOPED_TRACE(screen.height);
    options.screen = screen;
    // The game is launched again for each screen size, as the options have to be set before that.
    launch();
    begin("BasketBall");
    // The reference keeps the ball alive after the game has removed it, so its parent can still be
    // asked for.
    const Ref<BasketBall> ball = find<BasketBall>();
    swipe();
    swipe();
    EXPECT_EQ(timesHeard("Basketball_Shoot"), 1) << "the next ball is not there yet";

    ASSERT_TRUE(waitUntil([&] { return ball->isFalling(); }));
    EXPECT_EQ(score(), 0);
    ASSERT_TRUE(waitUntil([&] { return !ball->parent(); }));
    // The three hoops pay 1 + 2 + 3 on the way down. The 0 before it shows that rising through
    // them pays nothing.
    EXPECT_EQ(score(), 6);
    for (BallFrameNode* hoop : findAll<BallFrameNode>()) EXPECT_GT(hoop->x(), windowWidth() / 2);
    EXPECT_TRUE(findText("0:44"));
  }
}

TEST_F(BasketballTest, AWatermelonPaysOnceAndDoesNotStopTheBall) {
  begin("BasketBall");
  Node* game = find<BasketballLayer>();
  const auto watermelon = [game] { return game->child(202); };
  for (int throws = 0; throws < 300 && !watermelon(); ++throws) {
    // So wide a swipe throws at about 46 degrees, past the hoops, which passes the time without
    // scoring until a watermelon appears.
    swipe(5000);
    seconds(0.1f);
  }
  ASSERT_TRUE(watermelon());
  // Moved into the path of a straight throw. The 6 points at the end show that the ball went on
  // through all three hoops.
  watermelon()->setX(windowWidth() / 2);

  swipe();
  seconds(2.5f);
  EXPECT_EQ(watermelonsWon(), 1);
  EXPECT_EQ(score(), 6);
}

TEST_F(BasketballTest, EveryCourtCanBeBuiltAndItsHoopsStayInReachHoweverTheyMove) {
  BasketballLayer* game = begin<BasketballLayer>("BasketBall");
  game->addNewGuide();
  game->addTimeLabel();
  const std::pair<GAME_MODE, MOVE_MODE> courts[] = {{GAME_MODE::BankShot, MOVE_MODE::Dive},
                                                    {GAME_MODE::Row, MOVE_MODE::Wrap},
                                                    {GAME_MODE::WideColumn, MOVE_MODE::Bob}};
  for (const auto& [court, movement] : courts) {
    game->initBasketballLayer(court, true);
    EXPECT_EQ(findPictures("Basketball_Rebounded").size(), court == GAME_MODE::BankShot ? 1u : 3u);
    EXPECT_EQ(findPictures("Basketball_1").size(), court == GAME_MODE::BankShot ? 2u : 0u);
    BallFrameNode* hoop = find<BallFrameNode>();
    const Vec2 start = hoop->position();
    hoop->startMove(movement, 4);
    seconds(7);
    EXPECT_NE(hoop->position(), start);
    // The hoop may leave the screen by 100 px on the left and by half a width less 100 on the
    // right, but must stay in the upper half.
    EXPECT_TRUE(
        Rect(-100, windowHeight() / 2, 1.5f * windowWidth(), windowHeight() / 2).contains(hoop->position()));
    EXPECT_EQ(findPictures("Basketball_Rebounded").front()->position(), hoop->position());
  }
}

}  // namespace
}  // namespace mv::basketball

/*
 * Flies the bird with taps through pillar pairs that scroll with the World, and checks the
 * continue, the pause, the top limit and the landing. Each test calls start first, because
 * nextPair and steer read the bird it stores. flyTo lets steer decide at each step whether to
 * flap, while tests that want a crash flap blindly, stop steering or move the bird.
 */
#include "games/action/pillar_bird/FlappyBirdLayer.h"
#include "tests/support/GameTest.h"

namespace mv::pillar_bird {
namespace {

class PillarBirdTest : public GameTest {
 protected:
  void start() {
    begin("FlappyBird");
    bird_ = find<Ball54>();
  }

  PillarPair* nextPair() {
    // A pair stays the next one until its right edge is 35 px behind the bird's x: with the bird
    // at 200, an edge at 170 still counts and one at 165 does not.
    return find<World>()->obstacles().first(
        [&](const PillarPair& pair) { return pair.worldBox().right() > bird_->x() - 35; });
  }

  void flap() {
    fingerDown({300, 300});
    fingerUp({300, 300});
  }

  // A flap lifts the bird by about half a gap, so it is due near the gap's lower edge.
  void steer() {
    if (bird_->y() < nextPair()->y() + 55) flap();
  }

  bool flyTo(int points) {
    // The end of the run also stops the loop, so a crash gives false at once instead of using up
    // the time limit.
    return playUntil([&] { return score() >= points || runHasEnded(); }, [&] { steer(); }) && !runHasEnded();
  }

  void pauseAndResume() {
    find<CoinLayer>()->pauseGame();
    const float scrolled = find<World>()->x();
    seconds(0.5f);
    EXPECT_EQ(find<World>()->x(), scrolled);
    find<CoinLayer>()->resumeGame();
  }

  Ball54* bird_ = nullptr;
};

TEST_F(PillarBirdTest, ARunGoesOnAfterAContinueAndEndsWithItsScoreSaved) {
  start();
  review("pillars-start");
  flap();
  ASSERT_TRUE(flyTo(8));
  ASSERT_TRUE(playUntil([&] { return nextPair()->worldPosition().x > bird_->x(); }, [&] { steer(); }));
  review("pillars-middle");
  pauseAndResume();
  ASSERT_TRUE(flyTo(24));
  EXPECT_EQ(score(), timesHeard("Cactus_score") + 2 * timesHeard("Stars"));
  EXPECT_TRUE(heard("Stars"));
  EXPECT_GT(watermelonsWon(), 0);
  EXPECT_LE(findAll<PillarPair>().size(), 5);

  // The Ref keeps the pair alive after the continue has taken it out of the scene, so that its
  // parent can still be asked for.
  const Ref<PillarPair> hit = nextPair();
  ASSERT_TRUE(playUntil([&] { return runHasEnded(); }, [&] { flap(); }));
  acceptContinue();
  seconds(1);
  EXPECT_FALSE(hit->parent());

  // Closing the pause window must not send the pillars past a bird that is still waiting.
  const float scrolled = find<World>()->x();
  pauseAndResume();
  seconds(1);
  EXPECT_EQ(find<World>()->x(), scrolled);
  EXPECT_EQ(bird_->y(), windowHeight() / 2);

  flap();
  ASSERT_TRUE(flyTo(score() + 3));
  // Nobody steers any more, so the bird drops to the floor.
  ASSERT_TRUE(waitUntil([&] { return heard("Floors_die"); }));
  seconds(0.3f);
  review("pillars-landed");
  expectResult();
  seconds(3);
  review("pillars-end");
}

TEST_F(PillarBirdTest, TheBirdHoversUntilATapStaysBelowTheTopAndTumblesWhereItLands) {
  start();
  const Vec2 hover = bird_->position();
  seconds(8);
  EXPECT_EQ(bird_->position(), hover);
  EXPECT_FALSE(find<PillarPair>());

  for (int i = 0; i < 40; ++i) flap();
  // Forty flaps would carry the bird far out of the window, so an exact match shows that its
  // height is capped.
  EXPECT_EQ(bird_->y(), windowHeight());
  expectResult();
  EXPECT_EQ(bird_->y(), 135);
  EXPECT_GE(bird_->x(), hover.x + 80);
}

TEST_F(PillarBirdTest, AContinueFromTheGroundClearsThePairAheadAndGivingUpEndsTheRun) {
  for (const bool goOn : {true, false}) {
    launch();
    start();
    flap();
    ASSERT_TRUE(flyTo(10));
    ASSERT_TRUE(playUntil([&] { return nextPair()->worldPosition().x > bird_->x(); }, [&] { steer(); }));
    const Ref<PillarPair> ahead = nextPair();
    // This is below 135, the height at which a landed bird comes to rest, so it counts as having
    // reached the ground.
    bird_->setY(100);
    goOn ? acceptContinue() : declineContinue();
    seconds(1);
    // One flag decides both outcomes: a continue removes the pair and shows no result, while
    // giving up leaves the pair and shows the result.
    EXPECT_EQ(ahead->inScene(), !goOn);
    EXPECT_EQ(resultIsShown(), !goOn);
    EXPECT_FALSE(continueIsOffered());
  }
}

}  // namespace
}  // namespace mv::pillar_bird

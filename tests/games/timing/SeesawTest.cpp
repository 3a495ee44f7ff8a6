/*
 * Plays the seesaw game with a bot that presses to dive while a rider falls and to brake while one
 * rises, and checks food, stars, spikes, a continue and the speed of the throws. The riders change
 * roles, so riderWho() looks them up by state each time and gives null if none fits. playWell()
 * decides afresh on each call, and press() passes on just the changes.
 */
#include "games/timing/seesaw/SeeSawGame.h"
#include "tests/support/GameTest.h"

namespace mv::seesaw {
namespace {

using enum SeeSawHero::E_Hero_State;

class SeesawTest : public GameTest {
 protected:
  void start() {
    begin("SeeSaw");
    review("seesaw-start");
    tap(windowCentre());
  }

  SeeSawHero* riderWho(SeeSawHero::E_Hero_State state) {
    for (SeeSawHero* rider : findAll<SeeSawHero>()) {
      if (rider->is(state)) return rider;
    }
    return nullptr;
  }

  float headroomOf(const SeeSawHero& rider) {
    for (const Node* spike : findPictures("Seesaw_Spike")) {
      const Vec2 way = spike->worldPosition() - rider.worldPosition();
      // Takes a spike less than 100 to the side. The gap turns negative once the rider's head is
      // past it, and is 0 if no spike is near.
      if (std::abs(way.x) < 100) return way.y - rider.height() / 2;
    }
    return 0;
  }

  void press(bool down) {
    if (std::exchange(pressed_, down) != down) down ? fingerDown(windowCentre()) : fingerUp(windowCentre());
  }

  // Whether a free fall from here would throw the other rider too low for its food and the pick-up above it.
  bool needsToDive(const SeeSawHero& rider) {
    const float raisedEnd = find<SeeSaw>()->worldPosition().y + 56;
    // The last term turns the present speed into height, v² / (2 * 1000): a speed of 200 adds 20
    // to the fall.
    const float fall = rider.y() - raisedEnd + std::pow(rider.getUpSpeed(), 2.f) / 2000;
    // The weaker side throws with 0.75 of the landing speed, and height goes with the square of
    // speed. A fall of 400 thus gives a rise of 0.5625 * 400 = 225.
    return raisedEnd + 0.75f * 0.75f * fall < find<Food>()->worldPosition().y + 150;
  }

  // Dives as much as is needed, and brakes just in time on the way up.
  void playWell() {
    EXPECT_LE(findPictures("universal/star.png").size(), 1u);
    const SeeSawHero* rising = riderWho(Rising);
    if (!rising) return press(riderWho(Falling) && needsToDive(*riderWho(Falling)));
    const float speed = rising->getUpSpeed();
    // Room needed to brake: at a speed of 600 it is 30 + 20 + 60 = 110, so he presses once less
    // than that is left.
    press(speed * speed / 12000 + speed / 30 + 60 > headroomOf(*rising));
  }

  bool playTo(int points) {
    return playUntil([&] { return score() >= points || riderWho(Dead); }, [&] { playWell(); }) &&
           !riderWho(Dead);
  }

  void diveIntoTheSpikes() {
    // Pressing on the way down and letting go on the way up gives the most speed and no braking.
    ASSERT_TRUE(playUntil([&] { return riderWho(Dead); }, [&] { press(riderWho(Falling) != nullptr); }));
    EXPECT_LT(headroomOf(*riderWho(Dead)), 0);
    // The finger must be up again before the next part of the test begins.
    press(false);
  }

 private:
  bool pressed_ = false;
};

TEST_F(SeesawTest, ARunGoesOnAfterAContinueAndEndsWithItsScoreSaved) {
  start();
  ASSERT_TRUE(playTo(8));
  steps(3);
  review("seesaw-high");
  ASSERT_TRUE(playUntil([&] { return !riderWho(Rising) && !riderWho(Falling); }, [&] { playWell(); }));
  review("seesaw-landing");
  ASSERT_TRUE(playTo(30));
  EXPECT_EQ(score(), timesHeard("music/Eat00") + 2 * timesHeard("Stars.mp3"));
  EXPECT_TRUE(heard("Stars.mp3") || watermelonsWon() > 0);

  diveIntoTheSpikes();
  seconds(0.25f);
  review("seesaw-death");
  acceptContinue();
  EXPECT_EQ(findAll<Food>().size(), 1u);
  ASSERT_TRUE(playTo(score() + 4));

  diveIntoTheSpikes();
  expectResult();
}

TEST_F(SeesawTest, LeftAloneTheFirstThrowEatsAndAWeakerOneSoonStarves) {
  start();
  ASSERT_TRUE(waitUntil([&] { return riderWho(Dead); }, 20));
  EXPECT_GE(score(), 1);
  EXPECT_FALSE(riderWho(Dead)->getEatFood());
  EXPECT_NEAR(riderWho(Dead)->getUpSpeed(), -210, 11);
  ASSERT_TRUE(waitUntil([&] { return runHasEnded(); }));
  EXPECT_FALSE(continueIsOffered());
  expectResult();
}

TEST_F(SeesawTest, EachSideThrowsWithItsOwnShareOfTheLandingSpeed) {
  start();
  for (const float share : {0.8f, 0.75f}) {
    ASSERT_TRUE(waitUntil([&] { return riderWho(Falling); }));
    const SeeSawHero* lander = riderWho(Falling);
    ASSERT_TRUE(waitUntil([&] { return lander->is(Standing); }));
    // Read while he stands on the board, before the throw; falling speeds are negative.
    const float landingSpeed = -lander->getUpSpeed();
    ASSERT_TRUE(waitUntil([&] { return riderWho(Rising); }));
    // The first landing is on the side that passes on 0.8, the second on the one with 0.75.
    EXPECT_NEAR(riderWho(Rising)->getUpSpeed(), share * landingSpeed, 0.1);
  }
}

}  // namespace
}  // namespace mv::seesaw

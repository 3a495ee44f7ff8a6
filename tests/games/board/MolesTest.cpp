/*
 * Plays the mole game and checks what each kind of mole does to the score and the clock. target()
 * picks a mole that is still rising; hit() works out the expected result from its state, touches
 * it and compares; playUntilTimeIs() repeats this until the clock is low enough. Other helpers
 * wait for unshielded moles and put several fingers into one event. The wave tests at the end need
 * no game and check the random draws directly.
 */
#include <map>

#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "games/board/moles/StrikeMouseGame.h"
#include "tests/support/GameTest.h"

namespace mv::moles {
namespace {

using enum Mouse::E_MouseType;
using enum Mouse::E_MouseState;

class MolesTest : public GameTest {
 protected:
  void SetUp() override { game_ = begin<StrikeMouseGame>("StrikeMouse"); }

  // One that is still rising, and so will stay for a while yet, and passes the test.
  template <class Test>
  Mouse* target(Test test) {
    for (Mouse* mouse : findAll<Mouse>()) {
      if (mouse->state() == ComingUp && test(*mouse)) return mouse;
    }
    return nullptr;
  }

  // Hits one thing, and checks what that did to the score and the time.
  void hit(Mouse& mouse) {
    const int scoreBefore = score();
    const int before = game_->timeLeft();
    // Everything is read before the touch, because the hit may change the mole or remove it.
    const Mouse::E_MouseType type = mouse.getMouseType();
    // A hit on a shield earns nothing, a mole that came with one is worth 4, a bare one 1, and the
    // other kinds none.
    const int points = type != Plain || mouse.shielded() ? 0 : mouse.cameShielded() ? 4 : 1;
    // The time is held between limits: a clock at 57 gives 59, not 62, and a bomb at 3 leaves 1,
    // not -2.
    const int time = type == Clock  ? std::min(before + 5, 59)
                     : type == Bomb ? std::max(before - 5, 1)
                                    : before;
    const Vec2 point = mouse.centre();
    fingerDown(point);
    EXPECT_EQ(score(), scoreBefore + points);
    EXPECT_THAT(game_->timeLeft(), testing::AnyOf(time, time - 1)) << "the clock may tick in the same step";
    fingerUp(point);
    ++hits_[type];
  }

  // Takes everything but bombs, of which one is enough.
  void playUntilTimeIs(int secondsLeft) {
    const auto wanted = [this](const Mouse& mouse) {
      return mouse.getMouseType() != Bomb || hits_[Bomb] == 0;
    };
    const auto player = [&] {
      // Looks for a target afresh after each hit instead of walking a list that the hit may have
      // changed. A shielded mole that is still rising can be picked again and so gets its second
      // hit.
      for (Mouse* mouse; !runHasEnded() && (mouse = target(wanted));) hit(*mouse);
      steps(8);
    };
    ASSERT_TRUE(playUntil([&] { return game_->timeLeft() <= secondsLeft; }, player, 200));
  }

  // So many plain moles without a shield, all rising.
  std::vector<Ref<Mouse>> waitForBareMoles(std::size_t count) {
    // The references keep the moles alive after the game drops them, so that tests can still ask
    // about them.
    std::vector<Ref<Mouse>> moles;
    const auto enough = [&] {
      // Starts again at each try, as moles found earlier may no longer be rising.
      moles.clear();
      for (Mouse* mouse : findAll<Mouse>()) {
        const bool bare = mouse->getMouseType() == Plain && !mouse->cameShielded();
        if (bare && mouse->state() == ComingUp) moles.emplace_back(mouse);
      }
      return moles.size() >= count;
    };
    // Not an ASSERT, which cannot be used in a function that returns a value. Callers check the
    // size themselves.
    EXPECT_TRUE(waitUntil(enough, 120));
    return moles;
  }

  // The fingers come down in one event, in this order.
  void tapTogether(const std::vector<Vec2>& points) {
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
      int finger = 0;
      // The touches are queued and delivered together by the single step that follows. Finger
      // numbers restart at 0 in each phase, so each finger that went down is also lifted.
      for (const Vec2 point : points) stage().input().queueTouch(phase, finger++, point);
      steps(1);
    }
  }

  StrikeMouseGame* game_ = nullptr;
  std::map<Mouse::E_MouseType, int> hits_;
};

TEST_F(MolesTest, ARunGoesOnAfterAContinueAndEndsWithItsScoreSaved) {
  seconds(2);
  review("moles-start");
  playUntilTimeIs(25);
  seconds(2);
  review("moles-crowd");
  playUntilTimeIs(12);
  review("moles-middle");
  playUntilTimeIs(0);
  const int before = score();
  EXPECT_GT(before, 80);
  for (Mouse* mouse : findAll<Mouse>()) tap(mouse->centre());
  EXPECT_EQ(score(), before) << "the banner covers the moles";
  // Melons are won exactly when a watermelon was among the things hit.
  EXPECT_EQ(watermelonsWon() > 0, hits_[Watermelon] > 0);

  acceptContinue();
  EXPECT_TRUE(findText("0:19"));
  playUntilTimeIs(0);
  EXPECT_GT(score(), before);
  expectResult();
  seconds(3);
  review("moles-end");
}

TEST_F(MolesTest, TheClockWaitsForTheFirstHitWhileMolesComeAndGo) {
  ASSERT_TRUE(waitUntil([&] { return find<Mouse>(); }));
  const Ref<Mouse> first = find<Mouse>();
  // 81 px to the side of the centre is a miss, and so is the tap on the centre once the mole is
  // going down. Neither may start the clock.
  tap(first->centre() + Vec2(81, 0));
  ASSERT_TRUE(waitUntil([&] { return first->state() == GoingDown; }));
  tap(first->centre());
  seconds(2);
  EXPECT_FALSE(first->parent());
  EXPECT_EQ(score(), 0);
  EXPECT_TRUE(findText("1:00"));
}

TEST_F(MolesTest, AShieldTakesTheFirstHitAndItsMoleIsWorthFour) {
  const auto shielded = [](const Mouse& mouse) { return mouse.shielded(); };
  ASSERT_TRUE(waitUntil([&] { return target(shielded); }, 120));
  const Ref<Mouse> mole = target(shielded);
  review("moles-shield");
  tap(mole->centre());
  EXPECT_EQ(score(), 0);
  tap(mole->centre());
  EXPECT_EQ(score(), 4);
  EXPECT_FALSE(mole->parent());
  review("moles-hit");
}

TEST_F(MolesTest, EachFingerOfOneEventHitsUntilOneMeetsAShield) {
  const Vec2 nowhere{5, 5};
  std::vector<Ref<Mouse>> moles = waitForBareMoles(2);
  ASSERT_GE(moles.size(), 2u);
  // The miss and the second touch on the same mole earn nothing but do not stop the fingers after
  // them: 0 + 1 + 0 + 1 = 2.
  tapTogether({nowhere, moles[0]->centre(), moles[0]->centre(), moles[1]->centre()});
  EXPECT_EQ(score(), 2);

  moles = waitForBareMoles(3);
  ASSERT_GE(moles.size(), 3u);
  moles[1]->createShield();
  // The first finger scores, bringing the total to 3. The second breaks the shield and ends the
  // event, so moles[1] is not hit again and moles[2] is not hit at all.
  tapTogether({moles[0]->centre(), moles[1]->centre(), moles[1]->centre(), moles[2]->centre()});
  EXPECT_EQ(score(), 3);
  EXPECT_FALSE(moles[1]->shielded());
  EXPECT_TRUE(moles[1]->parent());
  EXPECT_TRUE(moles[2]->parent());
}

TEST_F(MolesTest, AClockGivesAtMostFiftyNineSecondsAndABombLeavesOne) {
  const auto hitOneAs = [this](Mouse::E_MouseType type) {
    const std::vector<Ref<Mouse>> moles = waitForBareMoles(1);
    ASSERT_FALSE(moles.empty());
    // Turning a bare mole into the wanted kind saves waiting for one to be drawn.
    moles[0]->setMouseType(type);
    hit(*moles[0]);
  };
  hitOneAs(Clock);
  // From a full minute the limit even takes a second away: min(60 + 5, 59) = 59.
  EXPECT_EQ(game_->timeLeft(), 59);
  hitOneAs(Bomb);
  // At 4 seconds a bomb would take the clock below zero, so the lower limit decides.
  ASSERT_TRUE(waitUntil([this] { return game_->timeLeft() == 4; }, 60));
  hitOneAs(Bomb);
  EXPECT_THAT(game_->timeLeft(), testing::AnyOf(1, 0)) << "the clock may have ticked since";
}

TEST(MoleWavesTest, ClocksAndBombsComeOnlyBelowFortySeconds) {
  struct Case {
    int secondsLeft;
    int clocks;  // in twenty
    int bombs;
  };
  // The cases lie on both sides of each change: nothing at 40, three bombs in twenty from 39 down
  // to 20, one from 19.
  for (const Case& c : {Case{40, 0, 0}, Case{39, 1, 3}, Case{20, 1, 3}, Case{19, 1, 1}}) {
    SCOPED_TRACE(c.secondsLeft);
    Waves waves;
    std::map<Mouse::E_MouseType, int> drawn;
    for (int i = 0; i < 20'000; ++i) ++drawn[waves.getNextMouseType(c.secondsLeft)];
    // One in twenty of 20,000 draws is 1,000. Chance alone strays by about 31 there and by about
    // 50 at three in twenty, so 300 leaves ample room.
    EXPECT_NEAR(drawn[Clock], c.clocks * 1000, 300);
    EXPECT_NEAR(drawn[Bomb], c.bombs * 1000, 300);
    EXPECT_NEAR(drawn[Watermelon], 1000, 300);
  }
}

// A clock draws its stay twice and keeps the second; the draws that follow depend on it.
TEST(MoleWavesTest, AClockStaysByItsSecondDraw) {
  for (const Mouse::E_MouseType type : {Plain, Clock, Bomb}) {
    SCOPED_TRACE(static_cast<int>(type));
    seedRandom(11);
    const double first = random48Fraction();
    const double second = random48Fraction();
    const double third = random48Fraction();
    // The same seed again, so drawShowTime() meets the three fractions just noted.
    seedRandom(11);
    const float stay = Waves::drawShowTime(type, 60);
    EXPECT_FLOAT_EQ(stay, type == Clock ? 1.0f + second : 1.0f + first * 3);
    // The next fraction shows how many were used: two for a clock, one for the others.
    EXPECT_DOUBLE_EQ(random48Fraction(), type == Clock ? third : second);
  }
}

}  // namespace
}  // namespace mv::moles

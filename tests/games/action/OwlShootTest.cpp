/*
 * Hunts birds by tilting the device and tapping the trigger, and checks locks, escapes, lives and
 * the tilt controls. open() must come first, as it finds the crosshair. On a lock the crosshair
 * becomes a child of the bird, so its parent tells what it is locked to and its world position
 * must be used for aiming. hunt() joins these: quarry() picks a bird, aimAt() tilts towards it,
 * and a tap shoots once locked() finds one.
 */
#include <deque>

#include "engine/input/Input.h"
#include "games/action/owl_shoot/DuckShakeGame.h"
#include "host/desktop/Hands.h"
#include "tests/support/GameTest.h"

namespace mv::owl_shoot {
namespace {

constexpr Vec2 kTrigger{320, 60};

class OwlShootTest : public GameTest {
 protected:
  void open() {
    game = begin<DuckShakeGame>("DuckShakeOff");
    for (Skeleton* skeleton : findAll<Skeleton>()) {
      if (skeleton->movementName() == "search") crosshair = skeleton;
    }
  }

  // Null while the crosshair belongs to the game itself, since the cast then fails.
  Duck* locked() { return dynamic_cast<Duck*>(crosshair->parent()); }

  // The nearest roaming bird, but a fleeing one before any other unless those are to be let go.
  Duck* quarry(bool letGo) {
    Duck* best = nullptr;
    const auto cost = [this](Duck* duck) {
      // A fleeing bird 900 px away costs -100 and so comes before a roaming one at 50 px.
      return duck->position().distanceTo(crosshair->worldPosition()) - 1000 * flees(duck);
    };
    for (Duck* duck : findAll<Duck>()) {
      // Birds that neither flee nor roam are passed over. The result is null if no bird is left.
      if (flees(duck) ? letGo : duck->state() != E_DuckState::Roam) continue;
      if (!best || cost(duck) < cost(best)) best = duck;
    }
    return best;
  }
  static bool flees(const Duck* duck) { return duck->state() == E_DuckState::Flee; }
  Vec2 wayTo(const Duck* duck) { return duck ? duck->position() - crosshair->worldPosition() : Vec2(); }

  void aimAt(const Duck* duck) { tilt(wayTo(duck).normalized() * 0.06f); }

  void hunt(bool letGo = false) {
    aimAt(quarry(letGo));
    // With `letGo`, a fleeing bird is spared even when the crosshair is on it, which is how the
    // tests lose lives.
    if (locked() && !(letGo && flees(locked()))) tap(kTrigger);
  }
  bool huntUntil(const Condition& condition, bool letGo = false) {
    return playUntil(
        condition, [&] { hunt(letGo); }, 400);
  }

  // What the desktop does with its arrow keys before each step.
  void holdKeys(Vec2 direction) { tilt(hands.leanTowards(direction, stage().input().tiltRange())); }
  void holdKeys(Vec2 direction, int count) {
    for (; count > 0; --count) {
      holdKeys(direction);
      steps(1);
    }
  }

  DuckShakeGame* game = nullptr;
  Skeleton* crosshair = nullptr;
  Hands hands{{}};
};

TEST_F(OwlShootTest, ARunGoesOnAfterAContinueAndEndsWithItsScoreSaved) {
  open();
  review("owls-start");
  // The first tap only starts the game.
  tap(kTrigger);
  EXPECT_EQ(score(), 0);
  ASSERT_TRUE(huntUntil([&] { return score() >= 25 && heard("Bird_wounded") && watermelonsWon() > 0; }));
  tilt({});
  seconds(3);
  ASSERT_TRUE(playUntil([&] { return locked(); }, [&] { aimAt(quarry(false)); }));
  // Short enough for the lock to last until the picture is taken.
  seconds(0.2f);
  review("owls-middle");

  ASSERT_TRUE(huntUntil([&] { return game->lives() == 0; }, true));
  EXPECT_EQ(timesHeard("Bird_escape"), 3);
  const int locks = timesHeard("Bird_Aim");
  acceptContinue();
  // No bird may be locked on during the continue, so the sound has not been heard again.
  EXPECT_EQ(timesHeard("Bird_Aim"), locks);
  ASSERT_TRUE(waitUntil([&] { return game->lives() == 3; }));
  EXPECT_TRUE(crosshair->visible());
  EXPECT_TRUE(std::ranges::none_of(findAll<Duck>(), flees));

  const int before = score();
  ASSERT_TRUE(huntUntil([&] { return game->lives() == 0; }, true));
  EXPECT_GT(score(), before);
  expectResult();
  seconds(3);
  review("owls-end");
}

TEST_F(OwlShootTest, AnUnusedLockRunsOutAndTheBirdIsSafeForAMoment) {
  open();
  seconds(8);
  tap(kTrigger);
  ASSERT_TRUE(playUntil([&] { return locked(); }, [&] { aimAt(quarry(false)); }));
  Duck* duck = locked();
  seconds(0.75f);
  EXPECT_EQ(locked(), duck);
  // The lock thus ends between 0.75 and 0.85 s. Though the crosshair keeps following the bird, it
  // cannot take hold again for 0.4 s, but does so within the next 2 s.
  seconds(0.1f);
  EXPECT_FALSE(playUntil([&] { return locked() == duck; }, [&] { aimAt(duck); }, 0.4f));
  EXPECT_TRUE(playUntil([&] { return locked() == duck; }, [&] { aimAt(duck); }, 2));
}

TEST_F(OwlShootTest, TheCrosshairLeavesABirdThatEscapesAndRidesNoneOnceTheRunIsOver) {
  const auto lockOn = [this](Duck& duck) {
    // The actions stop first, as they would otherwise carry the bird off from the crosshair. The
    // cooldown is cleared so that the bird can be locked at once.
    duck.stopAllActions();
    duck.setState(E_DuckState::Enter);  // with no flight under way, it stays where it is put
    duck.setCollisionCd(0);
    duck.setPosition(crosshair->worldPosition());
    steps(1);
  };
  const auto banish = [this](Duck& duck) {
    duck.scare();
    duck.setX(-500);
    steps(1);
  };
  open();
  tap(kTrigger);
  while (game->lives() > 0) {
    const int lives = game->lives();
    ASSERT_TRUE(waitUntil([&] { return findAll<Duck>().size() == 2; }));
    Duck& held = locked() ? *locked() : *find<Duck>();
    if (!locked()) lockOn(held);
    ASSERT_EQ(locked(), &held);
    const std::vector<Duck*> ducks = findAll<Duck>();
    // The comparison serves as the index: 1 if the held bird is first, otherwise 0, so it picks
    // the other bird. On the last life that one escapes, and the run ends while the crosshair is
    // still riding a bird.
    banish(lives == 1 ? *ducks[ducks[0] == &held] : held);
    ASSERT_EQ(game->lives(), lives - 1);
    ASSERT_EQ(crosshair->parent(), game);
    crosshair->setPosition(windowCentre());
  }
  lockOn(*find<Duck>());
  EXPECT_EQ(crosshair->parent(), game);
}

TEST_F(OwlShootTest, AFlyingWatermelonHasNoFallToWaitFor) {
  open();
  // The Ref keeps the melon alive to be asked for its parent after it has left the game.
  const Ref<Duck> melon(game->addChild(Duck::create(DuckTag::Watermelon, game->getBottomHeight())));
  melon->scare();
  melon->shootDown();
  EXPECT_FALSE(melon->parent());
}

TEST_F(OwlShootTest, ArrowKeysNudgeTheCrosshairAndLeaveItStillEvenIfHeldAtTheStart) {
  open();
  holdKeys({0, 1}, 30);
  tap(kTrigger);
  const Vec2 start = crosshair->position();
  // The keys held before the start must not become the level from which tilt is counted, or
  // letting go would make the crosshair drift.
  holdKeys({}, 60);
  EXPECT_LT(crosshair->position().distanceTo(start), 1);

  holdKeys({1, 0}, 6);
  holdKeys({}, 10);
  EXPECT_THAT(crosshair->x() - start.x, testing::AllOf(testing::Gt(20), testing::Lt(60)));

  begin("Stack");
  scene().listenToTilt([](Vec2) {});
  EXPECT_EQ(stage().input().tiltRange(), 1);
}

TEST_F(OwlShootTest, LevelReadingsLeaveNoBaseAndTheFirstTiltedOneBecomesIt) {
  open();
  tilt({});
  tap(kTrigger);
  seconds(0.5f);
  const Vec2 start = crosshair->position();
  tilt({0.05f, 0.3f});
  steps(5);
  EXPECT_FLOAT_EQ(crosshair->y(), start.y) << "up and down counts from the tilted reading";
  // A tilt of 0.05 moves it 8 px a step. The same rate gives the -16 below, for a reading 0.1
  // under the base of 0.3.
  EXPECT_NEAR(crosshair->x() - start.x, 5 * 8, 0.01) << "across counts from level";
  tilt({0.05f, 0.2f});
  steps(1);
  EXPECT_NEAR(crosshair->y() - start.y, -16, 0.01);
}

TEST_F(OwlShootTest, APlayerWithArrowKeysAndHumanReactionsGetsFar) {
  constexpr int kLag = 12;  // steps from eye to finger
  open();
  tap(kTrigger);
  struct Sight {
    Vec2 way;
    bool locked = false;
  };
  // Filled with blank sights, so the player does nothing for the first 12 steps. After that each
  // step adds the newest sight and acts on the one from 12 steps before.
  std::deque<Sight> seen(kLag);
  // Lets go of the key within 40 px, since a late reaction would otherwise overshoot back and
  // forth.
  const auto key = [](float gap) { return std::abs(gap) < 40 ? 0 : std::copysign(1.f, gap); };
  const auto player = [&] {
    seen.push_back({wayTo(quarry(false)), locked() != nullptr});
    const Sight late = seen.front();
    seen.pop_front();
    holdKeys({key(late.way.x), key(late.way.y)});
    // The player must have seen the lock 12 steps ago, and there must still be one now.
    if (late.locked && locked()) tap(kTrigger);
  };
  EXPECT_TRUE(playUntil([&] { return score() >= 20; }, player, 60)) << score();
}

}  // namespace
}  // namespace mv::owl_shoot

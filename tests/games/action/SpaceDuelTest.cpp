/*
 * Plays the duel with two simulated thumbs, one on the stick and one on the fire button, and
 * checks scoring, the magazine, the shield, lightning and deaths. duel weighs the shots from
 * incoming and the place from stormX, then passes a way and a fire order to control, which queues
 * touches through setThumb. The thumbs, the pellets' places and the last way are kept between
 * steps, so duel has to run once a step for its forecasts to hold. The lightning tests start from
 * setOffLightning.
 */
#include "engine/input/Input.h"
#include "games/action/space_duel/SpaceThingGame.h"
#include "host/desktop/Hands.h"
#include "tests/support/GameTest.h"

namespace mv::space_duel {
namespace {

constexpr int kFireFinger = 1;
constexpr int kLookAhead = 24;   // steps
constexpr float kShipStep = 10;  // px

struct Shot {
  Vec2 place;
  Vec2 step;
};

class SpaceDuelTest : public GameTest {
 protected:
  SpaceThingHero& ship(HeroType type) {
    const auto ships = findAll<SpaceThingHero>();
    // Does not rely on the order of the ships, but both must be in the scene: if the first is of
    // the other type, the last is returned.
    return *(ships.front()->getHeroType() == type ? ships.front() : ships.back());
  }
  SpaceThingHero& player() { return ship(HeroType::Player); }
  SpaceThingHero& enemy() { return ship(HeroType::Enemy); }
  Vec2 pad() { return find<Rocker>()->position(); }
  Vec2 fireButton() { return findPicture("Button_4")->position(); }

  // Queued, so that both thumbs can act in one step.
  void setThumb(int finger, std::optional<Vec2> place) {
    std::optional<Vec2>& old = thumbs_[finger];
    // No place means the finger is up. Returning here when nothing changes also covers a finger
    // that is up and stays up, so the old place is never read while empty.
    if (place == old) return;
    const TouchPhase phase = !place ? TouchPhase::Ended : old ? TouchPhase::Moved : TouchPhase::Began;
    // A lifted finger has no new place, so its touch ends where it last was.
    stage().input().queueTouch(phase, finger, place ? *place : *old);
    old = place;
  }
  void control(int way, bool fire) {
    way_ = way;
    setThumb(0, way ? std::optional(pad() + Vec2(way * 40, 0)) : std::nullopt);
    setThumb(kFireFinger, fire ? std::optional(fireButton()) : std::nullopt);
  }

  // The enemy's bullets and all pellets, with how far each moves in a step.
  std::vector<Shot> incoming() {
    std::vector<Shot> shots;
    for (Node* bullet : findPictures("bullet_2"))
      shots.push_back({bullet->position(), {0, -windowHeight() / 42}});
    // The map is emptied and filled again with the pellets now in play, so those that have gone
    // drop out. A pellet seen for the first time has no known pace and is left out for one step.
    // One that goes from 300,500 to 303,490 gets the step 3,-10.
    const auto before = std::exchange(pellets_, {});
    for (Node* pellet : findPictures("universal_Bullet_1")) {
      const Vec2 place = pellets_[pellet] = pellet->position();
      if (before.contains(pellet)) shots.push_back({place, place - before.at(pellet)});
    }
    return shots;
  }

  // Lightning strikes at once, so even its prop is not to be stood under.
  std::optional<float> stormX() {
    if (const Node* prop = findPicture("SpaceThing_Flash")) return prop->x();
    if (const Node* bolt = lightning()) return bolt->x();
    return std::nullopt;
  }
  Skeleton* lightning() {
    const auto all = findAll<Skeleton>();
    const auto bolt = std::ranges::find(all, "strike", &Skeleton::movementName);
    return bolt == all.end() ? nullptr : *bolt;
  }

  // Makes for the place under the enemy, as far as that can be done without being hit.
  void duel() {
    const Vec2 start = player().position() + Vec2(way_ * kShipStep, 0);  // the ship answers a step late
    const float target = enemy().x();
    const std::vector<Shot> shots = incoming();
    const std::optional<float> storm = stormX();
    std::pair<float, int> best{1e9f, 0};
    // Tries 49 plans. The sign of run is the way and its size the number of steps before the ship
    // stops: -5 means 50 px to the left, then standing still.
    for (int run = -kLookAhead; run <= kLookAhead; ++run) {
      const int way = (run > 0) - (run < 0);
      const float endX = start.x + run * kShipStep;
      // Lower is better. The distance from the enemy's column is the base, and ending outside the
      // window adds 400.
      float cost = std::abs(endX - target) + (endX < 0 || endX > windowWidth() ? 400 : 0);
      for (int step = 0; step <= kLookAhead; ++step) {
        Vec2 place = start + Vec2(way * kShipStep * std::min(step, std::abs(run)), 0);
        // A ship that leaves by one side comes back at the other: in a window 640 wide, -20
        // becomes 620.
        if (place.x < -kShipStep) place.x += windowWidth();
        if (place.x > windowWidth() + kShipStep) place.x -= windowWidth();
        // The storm is taken to drift 3 px to the left each step, and each step spent within 70 px
        // of it costs 200.
        if (storm && std::abs(*storm - 3 * step - place.x) < 70) cost += 200;
        for (const Shot& shot : shots) {
          // A shot that passes 46 px away costs 5000, far more than any detour. The shots are
          // taken one step further because start is already a step ahead.
          cost += 500 * std::max(0.f, 56 - place.distanceTo(shot.place + shot.step * (step + 1)));
        }
      }
      // Pairs compare by cost first, so the way only settles ties.
      best = std::min(best, {cost, way});
    }
    control(best.second, std::abs(target - start.x) < 120);
  }

  void walkIntoFire() {
    const auto follow = [this] {
      const float gap = enemy().x() - player().x();
      // Within 10 px, the length of one ship's step, the ship stands still. Otherwise it would
      // swing from side to side under the enemy.
      control((gap > 10) - (gap < -10), false);
    };
    ASSERT_TRUE(playUntil([this] { return player().isDown(); }, follow));
    // Lifts the thumb, so that no touch is still held when the run goes on.
    control(0, false);
  }

  // Holds the enemy where it is, out of range of the player.
  void parkEnemy() { enemy().setX(540); }

  // Leaves the player's bolt in play near the left edge, and no bullet.
  void setOffLightning() {
    begin("SpaceThing");
    tap(pad());
    const auto park = [this] { parkEnemy(); };
    const auto propIsOverhead = [this] {
      const Node* prop = findPicture("SpaceThing_Flash");
      return prop && prop->x() < 200;
    };
    ASSERT_TRUE(playUntil(propIsOverhead, park, 200));
    control(0, true);
    ASSERT_TRUE(playUntil([this] { return heard("Dual_shotgun"); }, park, 2));
    control(0, false);
    steps(2);
    ASSERT_TRUE(lightning());
    // With the bullets gone, only the lightning can score in what follows.
    for (SpaceThingBullet* bullet : findAll<SpaceThingBullet>()) bullet->removeFromParent();
  }

 private:
  std::optional<Vec2> thumbs_[2];
  std::map<const Node*, Vec2> pellets_;
  // The way last ordered, which duel needs to foresee where the ship will be when a new order
  // takes effect.
  int way_ = 0;
};

TEST_F(SpaceDuelTest, TwoThumbsWinDuelsGoOnAfterAContinueAndSaveTheScore) {
  begin("SpaceThing");
  review("duel-start");
  const auto duelUntil = [this](const Condition& done) {
    // A fallen player stops the play early, and asking done again then tells success from defeat.
    return playUntil([&] { return done() || player().isDown(); }, [this] { duel(); }, 120) && done();
  };
  ASSERT_TRUE(duelUntil([this] { return findPictures("bullet_1").size() > 1 && findPicture("bullet_2"); }));
  review("duel-middle");
  ASSERT_TRUE(duelUntil([this] { return score() >= 25; })) << score();
  EXPECT_EQ(score(), 5 * timesHeard("Earth_bomb"));

  walkIntoFire();
  acceptContinue();
  EXPECT_EQ(player().getBulletNum(), SpaceThingHero::kMagazine);
  const int before = score();
  EXPECT_TRUE(duelUntil([&] { return score() > before; }));

  walkIntoFire();
  expectResult();
  seconds(3);
  review("duel-end");
}

TEST_F(SpaceDuelTest, WithTheMouseAnywhereOnThePadTheSpaceKeyFires) {
  for (Size screen : {Size(640, 960), Size(640, 1136), Size(768, 1024)}) {
    options.screen = screen;
    // The screen size is an option of the launch, so each size needs a new one.
    launch();
    begin("SpaceThing");
    Hands hands([](TouchPhase phase, int finger, Vec2 at) { stage().input().queueTouch(phase, finger, at); });
    for (int way : {1, -1}) {
      const float x = player().x();
      const int bullets = player().getBulletNum();
      hands.movePointer(pad() + Vec2(way * 78, way * 45));
      hands.setButton(true);
      hands.setMirrorKey(true);
      steps(8);
      // Multiplying by the way lets one check serve both directions. Eight steps of 10 px make 80
      // at most, which leaves room for the late start.
      EXPECT_GT((player().x() - x) * way, 50);
      EXPECT_LT(player().getBulletNum(), bullets);
      hands.setMirrorKey(false);
      hands.setButton(false);
      // Lets the releases be handled before the next round reads the ship's place and magazine.
      steps(2);
    }
  }
}

TEST_F(SpaceDuelTest, AnEmptyMagazineIsFullASecondLater) {
  begin("SpaceThing");
  control(0, true);
  ASSERT_TRUE(playUntil([this] { return player().getBulletNum() == 0; }, [this] { parkEnemy(); }));
  int waited = 0;
  // Counts one for each step played. At 60 steps a second, the refill takes about 60.
  ASSERT_TRUE(playUntil([this] { return player().getBulletNum() > 0; }, [&] { parkEnemy(), ++waited; }));
  EXPECT_NEAR(waited, 60, 1);
  // The fire thumb is still down, so one more shot may follow the refill.
  EXPECT_LE(timesHeard("Dual_shoot"), SpaceThingHero::kMagazine + 1);
}

TEST_F(SpaceDuelTest, AShieldTakesSixHits) {
  GameLayer* game = begin("SpaceThing");
  const Ref<SpaceThingShield> shield = game->addChild(make<SpaceThingShield>(HeroType::Enemy));
  int hits = 0;
  // The sixth hit takes the shield out of the scene and ends the loop with hits at 6. The limit of
  // 10 stops it if the shield never breaks.
  for (; shield->parent() && hits < 10; ++hits)
    shield->absorb(*game->addChild(make<SpaceThingBullet>(player())));
  EXPECT_EQ(hits, 6);
}

TEST_F(SpaceDuelTest, LightningKillsAnEnemyOnlyOnceAndSparesTheShipBehindIt) {
  // A failed ASSERT in a helper only leaves the helper. This ends the test as well, before
  // lightning() could be used while null.
  ASSERT_NO_FATAL_FAILURE(setOffLightning());
  review("duel-lightning");
  enemy().setX(lightning()->x() - 20);
  // Both ships are now in the bolt's column, so only the enemy in front can account for the player
  // being spared.
  player().setX(enemy().x());
  seconds(0.5f);
  EXPECT_EQ(score(), 5);
  EXPECT_FALSE(player().isDown());
}

TEST_F(SpaceDuelTest, ABulletAndLightningInOneStepAreOneDeath) {
  ASSERT_NO_FATAL_FAILURE(setOffLightning());
  enemy().setX(player().x() + 250);
  SpaceThingBullet* bullet = waitFor<SpaceThingBullet>(0.2f);
  ASSERT_TRUE(bullet);
  player().setPosition(lightning()->position() + Vec2(0, 100));
  // The player is already in the bolt's way, so the bullet and the lightning both reach it in the
  // single step below.
  bullet->setPosition(player().position());
  steps(1);
  EXPECT_EQ(timesHeard("Dual_die"), 1);
  expectResult();
}

}  // namespace
}  // namespace mv::space_duel

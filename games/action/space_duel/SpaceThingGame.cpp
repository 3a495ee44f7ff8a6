/*
 * Builds the duel and runs its steps: the timers, the player's turn, the collisions and then the
 * enemy's turn. Both duellists are a Side, so one set of methods creates ships, shots and shields
 * for either. A lost duel or a beaten enemy goes through the white flash, after which ships are
 * replaced rather than repaired, so a ship pointer should be read afresh from its Side. Meanwhile
 * over_ stops the steps, and switching_ holds back new shields and the enemy's turn.
 */
#include "games/action/space_duel/SpaceThingGame.h"

#include "core/bridge/BridgeAd.h"
#include "engine/nodes/ColorLayer.h"
#include "shell/play/Kit.h"
#include "shell/play/Plants.h"
#include "shell/selection/SelectGameLayer.h"

namespace mv::space_duel {
namespace {

constexpr float kStartInset = 100;       // px from a ship's own side of the window
constexpr float kShieldDistance = 200;   // px in front of the ship
constexpr float kNextEnemyOffset = 200;  // px to the player's right
constexpr float kFiringSeconds = 0.1f;
constexpr float kSwitchingSeconds = 1.5f;
constexpr float kEnemyRestAfterRevival = 2;  // s
constexpr int kPointsPerEnemy = 5;

enum Depth { kShieldZ = 2, kBulletZ = 3, kFlashZ = 10 };

constexpr Ending kEnding{.continueFrom = 25, .offerZ = 10};

float bottomFloorY() { return byScreen(120, 242, 202); }
float topFloorY() { return windowHeight() - byScreen(90, 144, 72); }

Sprite* makeCeiling() {
  Sprite* earth = makeSprite(themed("image/universal/theme_%s/universal_Floor_1.png"), {0, 0});
  Sprite* turf =
      earth->addChild(makeSprite(themed("image/universal/theme_%s/universal_Floor_2.png"), {0, 0}));
  turf->setFlippedY(true);
  return earth;
}

Action arrivalBlink() { return blink(0.8f, 2); }

}  // namespace

Scene* SpaceThingGame::createScene() {
  BridgeAd::openMultipleTouch();
  return Scene::holding(make<SpaceThingGame>());
}

SpaceThingGame::SpaceThingGame() : GameLayer(kEnding), props_(*this, (bottomFloorY() + topFloorY()) / 2) {
  BridgeAd::hideAds();
  addScoreBar();
  addChild(CloudLayer::create());
  for (const char* name :
       {DuelProps::kLightningSkeleton, SpaceThingHero::kPlayerSkeleton, SpaceThingHero::kEnemySkeleton}) {
    useSkeleton(format("image/SpaceThing/%s/%s.ExportJson", name, name));
  }
  // The floors come first, because createShip places each ship at the height of its side's floor.
  infoBg();
  infoData();
  createHero();
  createEnemy();
  addControlRocker();
  addFireButton();
  coinLayer().createTimeBar("image/universal/universal_bulleticon.png");
}

void SpaceThingGame::onReturnEvt(const Node& button, TouchPhase phase) {
  constexpr int kReturnTag = 1;
  if (phase == TouchPhase::Ended && button.tag() == kReturnTag) {
    stage().showScene(SelectGameLayer::createScene(0));
  }
}

void SpaceThingGame::refreshScore() { coinLayer().refreshScore(score()); }

void SpaceThingGame::infoBg() {
  player_.floor = addChildAt(makeFloor(), {0, bottomFloorY()});
  addPlants(*player_.floor, player_.floor->height());
  enemy_.floor = addChildAt(makeCeiling(), {0, topFloorY()});
  addPlants(*enemy_.floor, 0, Growth::Hanging);
}

// A new duel: the enemy thinks for a while before its first move.
void SpaceThingGame::infoData() {
  enemyAiTimer_ = randomInt(50, 300) / 100.f;
  enemyShieldTimer_ = 1;
  over_ = fireHeld_ = switching_ = false;
  for (Side* side : {&player_, &enemy_}) {
    side->moveState = MoveState::Standing;
    side->fireTimer = 0;
    side->bullets.removeAll();
    side->shields.removeAll();
  }
  props_.removePellets();
}

void SpaceThingGame::createShip(Side& side) {
  if (side.ship) side.ship->removeFromParent();
  const float x = side.type == HeroType::Player ? kStartInset : windowWidth() - kStartInset;
  // Both ships report a finished reload, but refreshProgress ignores the enemy's.
  const auto onReload = [this](HeroType type) { refreshProgress(type); };
  side.ship = addChildAt(make<SpaceThingHero>(side.type, onReload), {x, side.floor->y()});
  // For the enemy this is -1 on both axes, so it hangs from the ceiling and faces left. Later
  // steering changes the x scale only.
  side.ship->setScale(forwardOf(side.type));
}

void SpaceThingGame::update(float dt) {
  if (over_) return;
  props_.step();
  // These timers lose a fixed 1/60 s a call, whatever dt is; the enemy's choice of move counts dt
  // itself.
  player_.fireTimer -= kStepSeconds;
  enemy_.fireTimer -= kStepSeconds;
  stepPlayer();
  enemyShieldTimer_ -= kStepSeconds;
  buttleCollion();
  heroCollision();
  // over_ was false at the top, so testing it again matters when the collision steps have just
  // ended the duel.
  if (!over_ && !switching_) enemyAi(dt);
}

void SpaceThingGame::shootBullet(Side& side) {
  sounds().playEffect("music/Dual/Dual_shoot.mp3");
  side.bullets.add(addChild(make<SpaceThingBullet>(*side.ship), kBulletZ));
  side.ship->spendBullet();
  side.fireTimer = kFiringSeconds;
  if (side.type == HeroType::Player) {
    // A held button can start a new shake as the last one ends, so the layer goes back to its
    // origin first. Otherwise a leftover offset could carry over.
    setPosition({});
    shakeLayer(*this, 0.1f, {4, 4});
  }
  refreshProgress(side.type);
}

void SpaceThingGame::shootShield(Side& side) {
  if (switching_) return;
  sounds().playEffect("music/Dual/Dual_defense.mp3");
  Vec2 place = side.ship->position() + Vec2(0, forwardOf(side.type) * kShieldDistance);
  // The player's shields land anywhere across the window, while the enemy's stand straight in
  // front of its ship.
  if (side.type == HeroType::Player) place.x = randomInt(0, static_cast<int>(windowWidth()));
  side.shields.add(addChildAt(make<SpaceThingShield>(side.type), place, kShieldZ));
}

void SpaceThingGame::refreshProgress(HeroType type) {
  if (type != HeroType::Player) return;
  // The cast keeps the fraction: 15 bullets of 30 give 0.5, where whole numbers would give 0 for
  // anything but a full magazine.
  coinLayer().refreshTimeBar(static_cast<float>(player_.ship->getBulletNum()) / SpaceThingHero::kMagazine);
}

void SpaceThingGame::nextLevel() {
  sounds().AircraftCollisionBomb();
  addScore(kPointsPerEnemy);
  // The new enemy arrives about 0.3 s later, after the delay, the fade and the blink. Until then
  // enemy_.ship is still the old one.
  flashThen([this] {
    createEnemy();
    enemy_.ship->run(arrivalBlink());
    // This may lie beyond the window: with the player at 500 of 640 px it is 700, and the ship's
    // own update then wraps it to 0.
    enemy_.ship->setX(player_.ship->x() + kNextEnemyOffset);
    refreshProgress(HeroType::Player);
  });
  clearShots();
  // The enemy's turn is skipped during the truce, so at 0 it picks a move on the first step
  // afterwards.
  enemyAiTimer_ = 0;
  beginSwitching();
}

void SpaceThingGame::gameOver() {
  sounds().playEffect("music/Dual/Dual_die.mp3");
  over_ = true;
  enemy_.moveState = MoveState::Standing;
  // The ship updates itself even when the game's steps have stopped, and would run on in its last
  // state.
  enemy_.ship->setHeroState(MoveState::Standing, FireState::Idle);
  flashThen([this] { continueOrFinish([this] { revive(); }); });
}

void SpaceThingGame::revive() {
  over_ = false;
  createHero();
  showRevival(*player_.ship, {0, 50});
  createEnemy();
  player_.ship->run(arrivalBlink());
  enemy_.ship->run(arrivalBlink());
  refreshProgress(HeroType::Player);
  clearShots();
  // clearShots spares these. stepPlayer puts up new ones when the truce is over.
  player_.shields.removeAll();
  // The 2 s begin to count only after the 1.5 s truce, so the enemy stands for about 3.5 s, though
  // it may shoot before that.
  enemyAiTimer_ = kEnemyRestAfterRevival;
  beginSwitching();
}

// The jolt and the white flash of a ship going down.
void SpaceThingGame::flashThen(Callback then) {
  shakeLayer(*this, 0.3f, {20, 20});
  addChild(make<ColorLayer>(Color{255, 255, 255}, 0), kFlashZ)
      ->run(sequence(delay(0.1f), fadeIn(0.1f), blink(0.1f, 2), call(std::move(then)), removeSelf()));
}

// Everything but the player's shields.
void SpaceThingGame::clearShots() {
  enemy_.bullets.removeAll();
  player_.bullets.removeAll();
  enemy_.shields.removeAll();
  props_.removePellets();
}

// A kill during the truce does not prolong it: the first timer ends it.
void SpaceThingGame::beginSwitching() {
  switching_ = true;
  run(sequence(delay(kSwitchingSeconds), call([this] { switching_ = false; })));
}

}  // namespace mv::space_duel

// What drives the two ships: the joystick and the fire button, and the enemy's whims.
#include "engine/ui/Button.h"
#include "games/action/space_duel/SpaceThingGame.h"
#include "shell/play/Kit.h"

namespace mv::space_duel {
namespace {

constexpr std::size_t kMostShields = 3;
constexpr float kEnemyRange = 300;         // px to either side
constexpr float kEnemyShieldMargin = 100;  // px from the window's sides
constexpr float kEnemyShieldSeconds = 1;
constexpr int kRockerZ = 9;
constexpr int kFireButtonTag = 3;

float controlsY() { return byScreen(65, 161, 153); }

}  // namespace

void SpaceThingGame::addControlRocker() {
  constexpr char kPad[] = "image/SpaceThing/SpaceThing_Button_1.png";
  Rocker* rocker =
      addChildAt(Rocker::createRocker(kPad, kPad), {byScreen(150, 161, 153), controlsY()}, kRockerZ);
  rocker->setDelegate(this);
  rockerMark_ = rocker->addChild(make<Sprite>("image/SpaceThing/SpaceThing_Button_2.png"));
  rockerMark_->setVisible(false);
}

void SpaceThingGame::addFireButton() {
  Button* button = addChild(make<Button>("image/SpaceThing/SpaceThing_Button_4.png"), 0, kFireButtonTag);
  button->setPosition({windowWidth() - 120, controlsY()});
  // Moved starts play too but leaves fireHeld_ alone, so a finger that slides while pressing keeps
  // firing. The shots come from stepPlayer, which reads the flag each step.
  button->onTouch([this](TouchPhase phase, const Touch&) {
    start();
    if (phase != TouchPhase::Moved) fireHeld_ = phase == TouchPhase::Began;
  });
}

void SpaceThingGame::start() {
  if (startPlay()) startUpdates();
}

void SpaceThingGame::touch_Began(Rocker& rocker, Vec2 direction, float strength) {
  start();
  rockerMark_->setVisible(true);
  touch_Move(rocker, direction, strength);
}

void SpaceThingGame::touch_Move(Rocker&, Vec2 direction, float) {
  // A direction with no sideways part keeps the last heading; steer tests only for below 0 and
  // would take 0 as right.
  if (direction.x == 0) return;
  steer(player_, direction.x);
  rockerMark_->setScaleX(player_.ship->scaleX());
}

void SpaceThingGame::touch_End(Rocker&, Vec2, float) {
  player_.moveState = MoveState::Standing;
  rockerMark_->setVisible(false);
}

void SpaceThingGame::steer(Side& side, float direction) {
  side.moveState = direction < 0 ? MoveState::Left : MoveState::Right;
  // The sign of the x scale also tells a new bullet on which side of the ship its muzzle is.
  side.ship->setScaleX(direction < 0 ? -1 : 1);
}

void SpaceThingGame::stepPlayer() {
  if (fireHeld_ && player_.ship->canShoot()) shootBullet(player_);
  // The pose lasts 0.1 s after a shot. With an empty magazine it runs out, and the ship looks idle
  // though the button is still held.
  const bool firing = fireHeld_ && player_.fireTimer > 0;
  player_.ship->setHeroState(player_.moveState, firing ? FireState::Firing : FireState::Idle);
  // Adds at most one shield a step until three stand, so a worn-out one is soon replaced. During
  // the truce shootShield refuses.
  if (player_.shields.all().size() < kMostShields) shootShield(player_);
}

void SpaceThingGame::enemyAi(float dt) {
  SpaceThingHero& ship = *enemy_.ship;
  if (ship.isDown()) return;
  enemyAiTimer_ -= dt;
  if (enemyAiTimer_ < 0) chooseEnemyMove();

  if (std::abs(ship.x() - player_.ship->x()) < kEnemyRange && ship.canShoot()) {
    shootBullet(enemy_);
    // The ship runs by the state it was last given, so a newly chosen move takes effect here or in
    // the branch below, which waits for the firing pose to end.
    ship.setHeroState(enemy_.moveState, FireState::Firing);
  } else if (enemy_.fireTimer < 0) {
    ship.setHeroState(enemy_.moveState, FireState::Idle);
  }

  // The shield appears at the ship's own x. In a window 640 px wide the ship must be between 100
  // and 540 to raise one.
  const bool clearOfSides = ship.x() > kEnemyShieldMargin && ship.x() < windowWidth() - kEnemyShieldMargin;
  if (enemyShieldTimer_ < 0 && enemy_.shields.all().size() < kMostShields && clearOfSides) {
    shootShield(enemy_);
    enemyShieldTimer_ = kEnemyShieldSeconds;
  }
}

void SpaceThingGame::chooseEnemyMove() {
  // MoveState runs from Standing = 1 to Right = 3, and these bounds must follow it if it changes.
  const auto move = static_cast<MoveState>(randomInt(1, 3));
  if (move == MoveState::Standing) {
    enemy_.moveState = move;
    enemyAiTimer_ = randomInt(200, 300) / 100.f;
  } else {
    steer(enemy_, move == MoveState::Left ? -1 : 1);
    enemyAiTimer_ = randomInt(50, 100) / 100.f;
  }
}

}  // namespace mv::space_duel

/*
 * Moves a ship, wraps it round the window and counts its cooldown and reload in an update of its
 * own, apart from the game's. The game steers it through setHeroState, which sets both the run and
 * the animation, and learns of a full magazine through the callback.
 */
#include "games/action/space_duel/SpaceThingHero.h"

#include "shell/play/Kit.h"

namespace mv::space_duel {
namespace {

constexpr float kSpeed = 10.000001f;  // px a step
constexpr float kCoolDownSeconds = 0.1f;
constexpr float kReloadSeconds = 1;

// The values go straight to the skeleton as movement indices, so their order must match both
// animations.
enum Movement { kStand, kRun, kRunAndFire, kStandAndFire };

}  // namespace

SpaceThingHero::SpaceThingHero(E_HERO_TYPE type, std::function<void(E_HERO_TYPE)> onReload)
    : heroType_(type),
      onReload_(std::move(onReload)),
      armature_(addChild(makeSkeleton(type == HeroType::Player ? kPlayerSkeleton : kEnemySkeleton, kStand))),
      reloadTimer_(kReloadSeconds) {
  startUpdates();
}

void SpaceThingHero::setHeroState(E_MOVE_STATE move, E_FIRE_STATE fire) {
  moveState_ = move;
  fireState_ = fire;
  // The game calls this every step; playing only on a change keeps the animation from starting
  // over each time.
  if (movement() != armature_->movementIndex()) armature_->play(movement());
}

int SpaceThingHero::movement() const {
  const bool firing = fireState_ == FireState::Firing;
  if (moveState_ == MoveState::Standing) return firing ? kStandAndFire : kStand;
  return firing ? kRunAndFire : kRun;
}

void SpaceThingHero::spendBullet() {
  --bulletNum_;
  shootCD_ = kCoolDownSeconds;
}

void SpaceThingHero::goDown() {
  down_ = true;
  stopAllActions();  // a blink would show it again
  setVisible(false);
}

void SpaceThingHero::update(float) {
  shootCD_ -= kStepSeconds;
  if (bulletNum_ == 0) reload();

  // The wrap comes before the move, so a ship can show up to 10 px outside for one step: 635 of
  // 640 becomes 645, then 0 and on to 10.
  if (x() > windowWidth()) {
    setX(0);
  } else if (x() < 0) {
    setX(windowWidth());
  }
  if (moveState_ != MoveState::Standing) shift({moveState_ == MoveState::Left ? -kSpeed : kSpeed, 0});
}

void SpaceThingHero::reload() {
  // Counts only while the magazine is empty, so a half-used one is never topped up.
  reloadTimer_ -= kStepSeconds;
  if (reloadTimer_ >= 0) return;
  bulletNum_ = kMagazine;
  reloadTimer_ = kReloadSeconds;
  onReload_(heroType_);
}

}  // namespace mv::space_duel

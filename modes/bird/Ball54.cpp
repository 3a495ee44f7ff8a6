/*
 * Moves a hit box by its own velocity and lets a child skeleton do the showing. While `alive` is
 * false it goes on moving and also spins.
 */
#include "modes/bird/Ball54.h"

#include "shell/play/Props.h"

namespace mv {
namespace {

constexpr Rect kFrame{0, 0, 72, 60};
constexpr float kSpinSpeed = 1000;  // degrees a second

enum Movement { kGlide, kRise };

}  // namespace

Ball54::Ball54() : Sprite("image/flappybird/Sp_SgFlappyXiaoNiao.png", kFrame) {
  setPassesOpacity(false);  // an unseen body that shows only its animation
  setOpacity(0);
  animation_ = addChildAt(makeSkeleton("jianniao_niao", kGlide), size().centre(), 1);
}

void Ball54::update(float dt) {
  // Velocity changes before it is used: with dt 0.01 a bird at vertical rest gains -18 px/s and
  // drops 0.18 px in the same update.
  velocity += acceleration * dt;
  shift(velocity * dt);
  if (alive) return;
  spinAngle += kSpinSpeed * dt;
  setRotation(spinAngle);
}

void Ball54::showRising(bool rising) {
  const Movement movement = rising ? kRise : kGlide;
  // Plays only on a change, so this may be called every step.
  if (animation_->movementIndex() != movement) animation_->play(movement);
}

void Ball54::faceLeft(bool left) {
  setFlippedX(left);
  animation_->setScaleX(left ? -1 : 1);
}

}  // namespace mv

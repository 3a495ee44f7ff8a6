/*
 * Shows a runner and the tail it leaves: each step drops a tinted copy of its picture into the
 * runner's parent, where it stays put while it shrinks away. The runner must therefore have a
 * parent before it updates or turns.
 */
#include "games/physics/mirror_runners/Player.h"

#include "engine/physics/Body.h"
#include "shell/play/Kit.h"

namespace mv::mirror_runners {
namespace {

constexpr Masks kMasks{.category = Player::kCategory, .contactTest = Player::kCategory, .collision = 256};
constexpr float kTrailLife = 4;  // s

enum FaceMovement { kRunning, kKnockedOut };

}  // namespace

Player::Player(const std::string& picture, Color color)
    : Sprite(picture), face_(addChildAt(makeSkeleton("runner_face", kRunning), size().centre())) {
  setColor(color);
  attachBody(*this, Shape::circle(width() / 2), kMasks);
  startUpdates();
}

void Player::faceLeft(bool left) {
  setFlippedX(left);
  face_->setScaleX(left ? -1 : 1);
}

void Player::changeDirection() {
  movingRight_ = !movingRight_;
  faceLeft(!movingRight_);
  leaveBehind("image/ZAGA/zaga_light.png", 0)->run(sequence(fadeOut(1), removeSelf()));
}

void Player::stop() {
  // This also drops the removeSelf() of each dot, so the tail stands until resumeRun() clears it.
  for (Sprite* dot : trail_.all()) dot->stopAllActions();
  stopUpdates();
  face_->play(kKnockedOut);
}

void Player::resumeRun() {
  trail_.removeAll();
  startUpdates();
  face_->play(kRunning);
}

void Player::update(float) {
  // One below the runner: the front runner at 10 leaves dots at 9, level with the other runner,
  // whose own dots lie at 8.
  trail_.add(leaveBehind(picture(), z() - 1))->run(sequence(scaleTo(kTrailLife, 0), removeSelf()));
}

Sprite* Player::leaveBehind(std::string_view picture, int z) {
  Sprite* mark = parent()->addChildAt(make<Sprite>(picture), position(), z);
  mark->setColor(color());
  return mark;
}

}  // namespace mv::mirror_runners

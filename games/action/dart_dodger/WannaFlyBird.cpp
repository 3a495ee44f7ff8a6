/*
 * Moves the bird in steps of fixed length and turns its state into animation, speed lines and a
 * death effect. The game sets the state and calls updateData once in each step of play; the hit
 * box follows from the position.
 */
#include "games/action/dart_dodger/WannaFlyBird.h"

#include "shell/play/Kit.h"

namespace mv::dart_dodger {
namespace {

constexpr float kGravity = 8000;  // px/s², upwards while it climbs
constexpr float kTopSpeed = 450;  // px/s
constexpr float kStepsPerSecond = 60;

}  // namespace

WannaFlyBird* WannaFlyBird::create(const std::string& name) {
  return skeletons().find(name) ? make<WannaFlyBird>(name) : nullptr;
}

WannaFlyBird::WannaFlyBird(const std::string& name)
    : Skeleton(name), speedLines_(addChildAt(makeSkeleton("iWannaFly_suduxian"), {0, 50}, -1)) {
  speedLines_->setColor({243, 40, 0});
  play(static_cast<int>(birdState_));
}

void WannaFlyBird::setBirdState(E_BirdState state) {
  if (std::exchange(birdState_, state) == state) return;
  speedLines_->setVisible(state == E_BirdState::Falling);
  if (state != E_BirdState::Dead) return play(static_cast<int>(state));

  // The effect goes to the parent, because the bird itself is hidden next.
  parent()->addChildAt(effects().npcHeadDeath({255, 56, 0}), position(), z());
  setVisible(false);
}

void WannaFlyBird::updateData() {
  const float accelY = birdState_ == E_BirdState::Climbing ? kGravity : -kGravity;
  // One step changes the speed by 8000 / 60, about 133 px/s, so turning from -450 to 450 takes
  // seven steps.
  speedY_ = std::clamp(speedY_ + accelY / kStepsPerSecond, -kTopSpeed, kTopSpeed);
  shift({0, speedY_ / kStepsPerSecond});
}

Rect WannaFlyBird::hitBox() const {
  return {x() - 0.4f * width(), y() - 0.4f * height(), 0.8f * width(), 0.6f * height()};
}

}  // namespace mv::dart_dodger

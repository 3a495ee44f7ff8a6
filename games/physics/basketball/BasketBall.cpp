/*
 * Takes one ball through waiting, rising and falling. It hangs without gravity until launch()
 * gives it speed, drag and gravity. update() then shrinks it until its upward speed is gone,
 * changes its masks and depth, and lets it fall until it fades out and removes itself.
 */
#include "games/physics/basketball/BasketBall.h"

#include "games/physics/basketball/Depths.h"
#include "games/physics/basketball/Masks.h"
#include "shell/play/Kit.h"

namespace mv::basketball {
namespace {

constexpr char kPicture[] = "image/BasketBall/Basketball_Ball.png";
constexpr Material kRubber{.restitution = 0.7f, .friction = 0.4f};
constexpr float kThrowSpeed = 3800;   // px/s
constexpr float kAirDrag = 2.1f;      // per second
constexpr float kShrinkRate = 0.35f;  // per second, as it flies away from the player
constexpr float kSmallestScale = 0.6f;
constexpr float kPlungeDepth = 600;   // px below the top of the window
constexpr float kPlungeGain = 1.05f;  // per step
constexpr int kSpinTag = 101;

}  // namespace

BasketBall::BasketBall()
    : Sprite(kPicture), body_(attachBody(*this, Shape::circle(width() / 2, kRubber), kRisingBall)) {
  body_->feelsGravity = false;
  setOpacity(0);
  setScale(0.01f);
  run(fadeIn(0.1f));
  run(sequence(scaleTo(0.2f, 1), scaleTo(0.1f, 0.7f), scaleTo(0.1f, 0.9f), scaleTo(0.1f, 0.8f)));
  startUpdates();
}

void BasketBall::launch(Vec2 direction) {
  ballState_ = State::Rising;
  body_->velocity = direction * kThrowSpeed;
  body_->linearDamping = kAirDrag;
  body_->feelsGravity = true;
  const int sense = random48() % 2 == 1 ? -1 : 1;
  run(forever(rotateBy(0.05f, sense * (10 + random48() % 20))), kSpinTag);
}

void BasketBall::hitRim() {
  touchedRim_ = true;
  stopAction(kSpinTag);
}

bool BasketBall::enterHoop(int category) {
  // The mask starts at 1: category 3 makes it 3 and counts, a second 3 changes nothing, and
  // category 5 then makes it 7 and counts.
  const int before = std::exchange(hoopMask_, hoopMask_ | category);
  return hoopMask_ != before;
}

void BasketBall::rushBallTexture() { setPicture(kPicture); }

void BasketBall::update(float dt) {
  if (ballState_ == State::Rising) rise(dt);
  if (ballState_ == State::Falling) fall();
}

void BasketBall::rise(float dt) {
  ballScale_ = std::max(ballScale_ - kShrinkRate * dt, kSmallestScale);
  setScale(ballScale_);
  if (body_->velocity.y > 0) return;
  ballState_ = State::Falling;
  // Until now the ball collided on bit 32, which the rim ends (1025 = 1024 + 1) lack, so it flew
  // past them. Bit 0 makes them solid.
  body_->masks = kFallingBall;
  setZ(kFallingBallZ);
}

void BasketBall::fall() {
  if (y() <= windowHeight() - kPlungeDepth) body_->velocity *= kPlungeGain;
  // fall() runs at each step, so faded_ keeps the fade from being started again.
  if (y() < windowHeight() / 2 && !std::exchange(faded_, true)) run(sequence(fadeOut(0.2f), removeSelf()));
}

}  // namespace mv::basketball

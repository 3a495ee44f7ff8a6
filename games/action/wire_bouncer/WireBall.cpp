/*
 * Moves the ball up or down by a speed that gravity changes on each step. A rise ends by itself
 * when the speed is used up; a fall is handed to the callback, and a landing turns it into a new
 * rise. changeDirection makes both turns, and speedUp replaces either motion with a faster fall.
 */
#include "games/action/wire_bouncer/WireBall.h"

#include "shell/play/Props.h"

namespace mv::wire_bouncer {
namespace {

constexpr float kBounceSpeed = 15;  // px a step
constexpr float kDiveSpeed = 25;
constexpr float kGravity = 0.5f;  // px a step, each step
constexpr int kGaugeTag = 101;
constexpr float kGaugeScale = 0.6f;
constexpr float kHitShare = 0.6f;  // of the gauge's radius

}  // namespace

WireBall::WireBall(std::string_view picture, Fall fall)
    : Sprite(picture),
      fall_(std::move(fall)),
      gauge_(addChild(makeSprite("image/universal/universal_Player_1.png", {0.5f, 0}), 0, kGaugeTag)),
      vSpeed_(kBounceSpeed) {
  gauge_->setScale(kGaugeScale);
  gauge_->setVisible(false);
}

void WireBall::startMove() {
  setMotion(BounceState::Rising, kBounceSpeed);
  startUpdates();
}

void WireBall::speedUp() { setMotion(BounceState::Falling, kDiveSpeed); }

void WireBall::changeDirection() {
  if (bounceState_ == BounceState::Rising) {
    setMotion(BounceState::Falling, 0);
  } else {
    setMotion(BounceState::Rising, kBounceSpeed);
  }
}

void WireBall::setMotion(BounceState state, float speed) {
  bounceState_ = state;
  vSpeed_ = speed;
}

bool WireBall::touches(const Rect& box) const {
  const float radius = gauge_->box().width / 2;
  // A gauge 50 wide gives a circle of radius 15, centred 25 px above the ball's position.
  return box.intersectsCircle(position() + Vec2(0, radius), kHitShare * radius);
}

void WireBall::update(float) {
  if (bounceState_ == BounceState::Rising) {
    vSpeed_ -= kGravity;
    shift({0, vSpeed_});
    // From 15 the speed reaches 0 after thirty steps, 217.5 px up.
    if (vSpeed_ <= 0) changeDirection();
  } else {
    vSpeed_ += kGravity;
    if (fall_(vSpeed_)) changeDirection();
  }
}

}  // namespace mv::wire_bouncer

/*
 * Moves the player through a cycle of dash, glide and sink. dash() leans him over and bars further
 * taps; then crossAt() or reboundFrom() ends the dash, both through glideFrom(), which sets him
 * beside the column at full slide speed and lets taps in again. From there updateData() moves him
 * step by step, working out his rise from the slide speed and from the rotation that an action is
 * bringing back to upright.
 */
#include "games/timing/column_cutter/Breaker.h"

#include "shell/play/Kit.h"

namespace mv::column_cutter {
namespace {

constexpr float kTilt = 70;  // degrees from upright, in a dash
// The tilt at the end of a whole glide. The rise grows without bound as he comes upright.
constexpr float kLeastGlideTilt = 14;
constexpr float kUprightSeconds = 1;

constexpr Vec2 kPickPoint{0, -50};
constexpr Vec2 kTrailPoint{0, -40};
constexpr float kClearance = 50;    // px from the column's middle, where a glide starts
constexpr float kSlideSpeed = 400;  // px/s
constexpr float kSlideDecel = 500;  // px/s each second
constexpr float kGlideLift = 0.6f;
constexpr float kSinkSpeed = 120;        // px/s at the bottom of the window
constexpr float kSinkPerHeight = 0.25f;  // px/s more for each px above it

// Height gained for each px sideways at a tilt from upright: about 0.36 at 70 degrees and 4.0 at
// 14.
float slopeAt(float tilt) { return std::tan(toRadians(90 - tilt)); }

}  // namespace

// The picture hangs from its top centre, which puts the node's position at the tip and makes him
// tilt about it.
Breaker::Breaker()
    : picture_(addChild(makeSprite("image/BreakLiner/Player_01.png", {0.5f, 1}))), tilt_(kTilt) {
  picture_->setName("breakerSp");
  // The pulse runs on the picture, not on this node, whose own actions dash() stops.
  picture_->run(forever(sequence(scaleTo(0.2f, 0.96f, 1.05f), scaleTo(0.2f, 1))));
}

Vec2 Breaker::impactPoint() const {
  const Vec2 tip = worldPosition();
  const float middle = windowWidth() / 2;
  // With the tip 100 px from the middle and a tilt of 70 degrees, the impact lies about 36 px
  // above the tip.
  return {middle, tip.y + std::abs(middle - tip.x) * slopeAt(tilt_)};
}

Vec2 Breaker::pickPoint() const { return localToWorld(kPickPoint); }

Vec2 Breaker::trailPoint() const { return localToWorld(kTrailPoint); }

Breaker::E_BreakerDirection Breaker::getBreakerDirection() const {
  if (slideSpeed_ == 0) return E_BreakerDirection::Still;
  return slideSpeed_ < 0 ? E_BreakerDirection::SlidingLeft : E_BreakerDirection::SlidingRight;
}

void Breaker::setBreakerDirection(E_BreakerDirection direction) {
  const float speed = std::abs(slideSpeed_);
  if (direction == E_BreakerDirection::Still) slideSpeed_ = 0;
  if (direction == E_BreakerDirection::SlidingLeft) slideSpeed_ = -speed;
  if (direction == E_BreakerDirection::SlidingRight) slideSpeed_ = speed;
}

void Breaker::setDirection(E_BreakerDirection direction) {
  // Full speed must come first, since setBreakerDirection() only changes the sign of the speed
  // there is, or clears it.
  slideSpeed_ = kSlideSpeed;
  setBreakerDirection(direction);
}

void Breaker::dash() {
  // Ends the turn to upright that a glide may still be running, which would otherwise go on
  // changing the rotation set below.
  stopAllActions();
  setBreakTurn(false);
  setRotation(inwardsFrom(getBreakerState()) * tilt_);
}

void Breaker::crossAt(Vec2 impact) {
  // The glide needs the side he came from, so the side changes only afterwards.
  glideFrom(impact, inwardsFrom(getBreakerState()));
  setBreakerState(getBreakerState() == Side::Left ? Side::Right : Side::Left);
}

void Breaker::reboundFrom(Vec2 impact) { glideFrom(impact, -inwardsFrom(getBreakerState())); }

void Breaker::glideFrom(Vec2 impact, float way) {
  setDirection(way > 0 ? E_BreakerDirection::SlidingRight : E_BreakerDirection::SlidingLeft);
  setBreakTurn(true);
  placeAt(impact + Vec2(way * kClearance, 0));
  setRotation(way * tilt_);
  run(rotateTo(kUprightSeconds, 0));
}

void Breaker::updateData(float) {
  // Stopping at 0 keeps the slowing from turning into a slide the other way. The sign is put back
  // by copysign.
  const float speed = std::max(std::abs(slideSpeed_) - kSlideDecel * kStepSeconds, 0.f);
  slideSpeed_ = std::copysign(speed, slideSpeed_);
  // The rise is tied to the slide speed, so it ends with the slide and leaves only the sinking.
  const float rise = speed * slopeAt(std::max(std::abs(rotation()), kLeastGlideTilt)) * kGlideLift;
  shift(Vec2(slideSpeed_, rise) * kStepSeconds);
  // The higher he is, the faster he sinks: 320 px/s at a height of 800 px, 120 at the bottom. This
  // holds him back near the top.
  shift({0, -(worldPosition().y * kSinkPerHeight + kSinkSpeed) * kStepSeconds});
}

void Breaker::revive() {
  setVisible(true);
  setRotation(0);
  picture_->setVisible(true);
  setBreakerState(Side::Left);
  setBreakTurn(true);
  tilt_ = kTilt;
  showRevival(*this);
}

}  // namespace mv::column_cutter

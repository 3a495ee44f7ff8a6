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

float slopeAt(float tilt) { return std::tan(toRadians(90 - tilt)); }

}  // namespace

Breaker::Breaker() : picture_(addChild(makeSprite("image/BreakLiner/Player_01.png", {0.5f, 1}))) {
  picture_->setName("breakerSp");
  picture_->run(forever(sequence(scaleTo(0.2f, 0.96f, 1.05f), scaleTo(0.2f, 1))));
}

Vec2 Breaker::impactPoint() const {
  const Vec2 tip = worldPosition();
  const float middle = windowWidth() / 2;
  return {middle, tip.y + std::abs(middle - tip.x) * slopeAt(kTilt)};
}

Vec2 Breaker::pickPoint() const { return localToWorld(kPickPoint); }

Vec2 Breaker::trailPoint() const { return localToWorld(kTrailPoint); }

void Breaker::dash() {
  stopAllActions();
  breakTurn_ = false;
  setRotation(inwardsFrom(breakerState_) * kTilt);
}

void Breaker::crossAt(Vec2 impact) {
  glideFrom(impact, inwardsFrom(breakerState_));
  breakerState_ = breakerState_ == Side::Left ? Side::Right : Side::Left;
}

void Breaker::reboundFrom(Vec2 impact) { glideFrom(impact, -inwardsFrom(breakerState_)); }

void Breaker::glideFrom(Vec2 impact, float way) {
  breakTurn_ = true;
  slideSpeed_ = way * kSlideSpeed;
  placeAt(impact + Vec2(way * kClearance, 0));
  setRotation(way * kTilt);
  run(rotateTo(kUprightSeconds, 0));
}

void Breaker::updateData() {
  const float speed = std::max(std::abs(slideSpeed_) - kSlideDecel * kStepSeconds, 0.f);
  slideSpeed_ = std::copysign(speed, slideSpeed_);
  const float rise = speed * slopeAt(std::max(std::abs(rotation()), kLeastGlideTilt)) * kGlideLift;
  shift(Vec2(slideSpeed_, rise) * kStepSeconds);
  shift({0, -(worldPosition().y * kSinkPerHeight + kSinkSpeed) * kStepSeconds});
}

void Breaker::revive() {
  setVisible(true);
  setRotation(0);
  picture_->setVisible(true);
  breakerState_ = Side::Left;
  breakTurn_ = true;
  showRevival(*this);
}

}  // namespace mv::column_cutter

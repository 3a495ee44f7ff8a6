/*
 * Keeps one speed for rising and one for sinking, and advance() uses the one that the finger
 * selects.
 */
#include "games/action/cave_copter/Flight.h"

#include <algorithm>

namespace mv::cave_copter {
namespace {

constexpr float kRiseAccel = 25;  // px a step, each second
constexpr float kSinkAccel = -27;
constexpr float kFastestRise = 7;
constexpr float kFastestSink = -8.5f;
constexpr float kLongHold = 0.2f;  // s
constexpr float kSpeedAfterLongHold = 6;
constexpr float kSpeedAfterShortHold = -1;

}  // namespace

void Flight::press() {
  holding_ = true;
  riseSpeed_ = 0;
  holdTime_ = 0;
}

void Flight::release() {
  holding_ = false;
  // A long hold starts the sink at +6, so the helicopter still rises for 6 / 27, about 0.22 s,
  // before it falls.
  sinkSpeed_ = holdTime_ >= kLongHold ? kSpeedAfterLongHold : kSpeedAfterShortHold;
}

float Flight::advance(float dt) {
  if (!holding_) return sinkSpeed_ = std::max(sinkSpeed_ + kSinkAccel * dt, kFastestSink);
  holdTime_ += dt;
  // From rest the cap of 7 is reached after 7 / 25 = 0.28 s.
  return riseSpeed_ = std::min(riseSpeed_ + kRiseAccel * dt, kFastestRise);
}

}  // namespace mv::cave_copter

#include "games/timing/airship/Tilt.h"

#include <algorithm>

namespace mv::airship {
namespace {

constexpr float kTorqueGain = 0.005f;  // degrees a second squared, for each unit of torque
constexpr float kDrivingTorque = 10;   // the most that acts along the way it already turns
constexpr float kLeastSpeed = 5;       // degrees a second, while the torque drives it
constexpr float kLandingKick = 0.8f;   // degrees a second, for each unit of weight
constexpr float kLevelWithin = 5;      // degrees
constexpr float kRightingKick = 8;     // degrees a second

}  // namespace

void Tilt::advance(float dt) {
  angularSpeed += torque * dt * kTorqueGain;
  if (angularSpeed > 0 && torque > 0) {
    torque = std::min(torque, kDrivingTorque);
    angularSpeed = std::max(angularSpeed, kLeastSpeed);
  } else if (angularSpeed < 0 && torque < 0) {
    torque = std::max(torque, -kDrivingTorque);
    angularSpeed = std::min(angularSpeed, -kLeastSpeed);
  }
  angle += dt * angularSpeed;
  if (angle > 360) angle -= 360;
  if (angle < 0) angle += 360;
}

void Tilt::load(float totalExcess, float landedExcess) {
  torque = totalExcess;
  angularSpeed += kLandingKick * landedExcess;
}

void Tilt::pushTowardsLevel() {
  if (angle <= kLevelWithin || angle >= 360 - kLevelWithin || angle == 180) return;
  const float way = angle < 180 ? -1 : 1;
  torque = way * kDrivingTorque;
  angularSpeed += way * kRightingKick;
}

}  // namespace mv::airship

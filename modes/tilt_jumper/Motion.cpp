#include "modes/tilt_jumper/Motion.h"

namespace mv::tilt_jumper {
namespace {

// A fall gathers speed less and less eagerly as it passes these.
constexpr float kHoverSpeed = 4;
constexpr float kPlungeSpeed = 8;

}  // namespace

void Motion::launch(float speed) {
  *this = {};
  riseSpeed_ = speed;
}

void Motion::fly(float speed) {
  launch(speed);
  riseDecay_ = 1;
}

float Motion::step() {
  if (rising()) return riseSpeed_ *= riseDecay_;
  falling_ = fallSpeed_ > kHoverSpeed;
  fallSpeed_ *= !falling_ ? 1.16f : fallSpeed_ <= kPlungeSpeed ? 1.09f : 1.04f;
  return -fallSpeed_;
}

}  // namespace mv::tilt_jumper

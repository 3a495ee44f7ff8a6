/*
 * Turns the board between its two rests: on each update updateData passes one step to tilt, which
 * ends it at a rest.
 */
#include "games/timing/seesaw/SeeSaw.h"

namespace mv::seesaw {
namespace {

constexpr float kArm = 218;  // px from the axis to each end

}  // namespace

SeeSaw::SeeSaw()
    : Skeleton("seesaw_banzi"),
      leftEnd_(addChildAt(make<Node>(), {-kArm, 0})),
      rightEnd_(addChildAt(make<Node>(), {kArm, 0})) {
  play(kStill);
  startUpdates();
}

void SeeSaw::updateData(float dt) {
  using enum E_SeeSaw_State;
  if (seeSawState_ == TiltingLeft) tilt(-accAngle_ * dt, RestingLeft);
  if (seeSawState_ == TiltingRight) tilt(accAngle_ * dt, RestingRight);
}

void SeeSaw::tilt(float degrees, E_SeeSaw_State rest) {
  angle_ = std::clamp(angle_ + degrees, -kRestAngle, kRestAngle);
  // The clamp returns the bound itself, so exact equality holds: 14 + 2 gives 15 and ends the
  // tilt.
  if (angle_ == std::copysign(kRestAngle, degrees)) seeSawState_ = rest;
  setRotation(angle_);
}

}  // namespace mv::seesaw

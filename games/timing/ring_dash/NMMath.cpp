/*
 * Eases a value towards a target like a damped spring, with the speed between calls kept by the
 * caller.
 */
#include "games/timing/ring_dash/NMMath.h"

#include <algorithm>

namespace mv::ring_dash::NMMath {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
  constexpr float kLeastSmoothTime = 0.0001f;  // s
  // Keeps the division below away from zero.
  smoothTime = std::max(kLeastSmoothTime, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);  // close to e^-x

  const float change = std::clamp(current - target, -maxSpeed * smoothTime, maxSpeed * smoothTime);
  const float drift = (velocity + omega * change) * deltaTime;
  const float output = current - change + (change + drift) * decay;
  // Going from 0 to 10, an output of 10.2 counts as past the target, so 10 is returned and the
  // speed drops to 0.
  const bool overshoots = (target > current) == (output > target);
  velocity = overshoots ? 0 : (velocity - omega * drift) * decay;
  return overshoots ? target : output;
}

}  // namespace mv::ring_dash::NMMath

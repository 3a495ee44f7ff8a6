// The spring that the camera follows the player with.
#pragma once

namespace mv::ring_dash::NMMath {

// One step of a critically damped approach that takes about `smoothTime` seconds and never overshoots.
// Answers the new value; `velocity` is carried from call to call.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);

}  // namespace mv::ring_dash::NMMath

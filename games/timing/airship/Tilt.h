// How the airship leans under the weights in its pans. Clockwise is positive.
#pragma once

namespace mv::airship {

struct Tilt {
  float angle = 0;         // degrees, 0 to 360
  float angularSpeed = 0;  // degrees a second
  float torque = 0;

  void advance(float dt);
  // Both are the right pan's weight less the left one's: of all that they hold, and of what has just landed.
  void load(float totalExcess, float landedExcess);
  void pushTowardsLevel();
};

}  // namespace mv::airship

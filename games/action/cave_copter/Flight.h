// How the helicopter climbs and sinks under the player's finger. Speeds are px a step, positive upwards.
#pragma once

namespace mv::cave_copter {

class Flight {
 public:
  static constexpr float kForwardSpeed = 5;

  // A press stops any fall at once; letting go of a long one carries the helicopter on upwards.
  void press();
  void release();
  // The height gained in one step of `dt` seconds.
  float advance(float dt);

  bool holding() const { return holding_; }

 private:
  bool holding_ = false;
  float riseSpeed_ = 0;
  float sinkSpeed_ = 0;
  float holdTime_ = 0;  // s
};

}  // namespace mv::cave_copter

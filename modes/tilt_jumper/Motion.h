// The jumper's arc, step by step: a rise that dies away, then a fall that gathers speed.
#pragma once

namespace mv::tilt_jumper {

class Motion {
 public:
  static constexpr float kJumpSpeed = 30;  // px a step, as all its speeds are

  void launch(float speed);
  // Rises without slowing down, until the next `launch`.
  void fly(float speed);
  // Answers how far up the jumper goes in this step.
  float step();

  bool rising() const { return riseSpeed_ > kLeastRise; }
  // Only once a fall is under way does the jumper meet anything.
  bool falling() const { return falling_; }
  // During a fall it keeps the last value of the rise.
  float riseSpeed() const { return riseSpeed_; }

 private:
  static constexpr float kLeastRise = 6;
  static constexpr float kFirstFall = 1.25f;
  static constexpr float kRiseDecay = 0.93f;

  float riseSpeed_ = kJumpSpeed;
  float fallSpeed_ = kFirstFall;
  float riseDecay_ = kRiseDecay;
  bool falling_ = false;
};

}  // namespace mv::tilt_jumper

// The timed mode's seconds: they drain, and every tenth tap wins some back, fewer each time.
#pragma once

#include <algorithm>

namespace mv::timed_tiles {

class TimeBudget {
 public:
  float fraction() const { return secondsLeft_ / kFullSeconds; }
  bool isSpent() const { return secondsLeft_ <= 0; }

  void drain(float seconds) { secondsLeft_ = std::max(secondsLeft_ - seconds, 0.f); }
  void fillUp() { secondsLeft_ = kFullSeconds; }

  // True if this tap won time.
  bool countTap() {
    if (++taps_ % kTapsPerRefill != 0) return false;
    secondsLeft_ = std::min(secondsLeft_ + refillSeconds_, kFullSeconds);
    refillSeconds_ = std::max(refillSeconds_ - kRefillStepSeconds, kLeastRefillSeconds);
    return true;
  }

 private:
  static constexpr float kFullSeconds = 5;
  static constexpr float kFirstRefillSeconds = 3;
  static constexpr float kRefillStepSeconds = 0.2f;
  static constexpr float kLeastRefillSeconds = 1.5f;
  static constexpr int kTapsPerRefill = 10;

  float secondsLeft_ = kFullSeconds;
  float refillSeconds_ = kFirstRefillSeconds;
  int taps_ = 0;
};

}  // namespace mv::timed_tiles

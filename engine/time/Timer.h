// A named callback of a node that fires at an interval, at most once a step.
#pragma once

#include <concepts>
#include <functional>
#include <string>

#include "engine/time/Task.h"

namespace mv {

// Durations are floats and steps are summed in doubles: this much short still counts as due.
constexpr double kTimeTolerance = 1e-5;

// A callback that may take the seconds elapsed since its last call, or nothing.
class TimerCallback {
 public:
  template <std::invocable<float> F>
  TimerCallback(F callback) : callback_(std::move(callback)) {}
  template <std::invocable<> F>
  TimerCallback(F callback) : callback_([callback](float) mutable { callback(); }) {}

  void operator()(float elapsed) const { callback_(elapsed); }

 private:
  std::function<void(float)> callback_;
};

class Timer : public Task {
 public:
  static constexpr int kForever = -1;

  Timer(Node& owner, std::string name, float interval, int repeats, TimerCallback callback);

  const std::string& name() const { return name_; }
  void advance(double dt) override;

 private:
  std::string name_;
  float interval_;
  int repeatsLeft_;
  TimerCallback callback_;
  double elapsed_ = 0;
};

}  // namespace mv

#include "engine/time/Timer.h"

#include <utility>

namespace mv {

Timer::Timer(Node& owner, std::string name, float interval, int repeats, TimerCallback callback)
    : Task(owner, Kind::Timer),
      name_(std::move(name)),
      interval_(interval),
      repeatsLeft_(repeats),
      callback_(std::move(callback)) {}

void Timer::advance(double dt) {
  elapsed_ += dt;
  if (elapsed_ < interval_ - kTimeTolerance) return;
  // Ended before the call, so that the callback may start a timer of the same name.
  if (repeatsLeft_ != kForever && repeatsLeft_-- == 0) end();
  callback_(static_cast<float>(std::exchange(elapsed_, 0)));
}

}  // namespace mv

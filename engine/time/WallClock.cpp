/*
 * Reads the time from the system or from counted steps.
 */
#include "engine/time/WallClock.h"

#include <chrono>

namespace mv {

std::int64_t WallClock::nowMillis() const {
  // Multiplies before dividing: 3 steps make 50 ms, not 3 times 16.
  if (fixedAt_) return *fixedAt_ * 1000 + steps_ * 1000 / kStepsPerSecond;
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void WallClock::fixAt(std::int64_t epochSeconds) {
  fixedAt_ = epochSeconds;
  steps_ = 0;
}

}  // namespace mv

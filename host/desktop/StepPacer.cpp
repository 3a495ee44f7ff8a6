/*
 * Adds the time passed to a debt of steps, pays out the whole ones and keeps the fraction.
 */
#include "host/desktop/StepPacer.h"

#include <algorithm>

#include "engine/time/WallClock.h"

namespace mv {

int StepPacer::stepsFor(double elapsedSeconds) {
  owed_ = std::min<double>(owed_ + elapsedSeconds * kStepsPerSecond, kMostStepsAtOnce);
  const int steps = static_cast<int>(owed_);
  owed_ -= steps;
  return steps;
}

// `stepsFor` leaves less than one step owed, so the wait is always above zero.
double StepPacer::secondsToNextStep() const { return (1 - owed_) / kStepsPerSecond; }

}  // namespace mv

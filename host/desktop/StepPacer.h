// Turns the time that has really passed into whole steps, so the game is as fast on any display.
#pragma once

namespace mv {

class StepPacer {
 public:
  // After a longer stall the rest is forgotten rather than raced through.
  static constexpr int kMostStepsAtOnce = 5;

  int stepsFor(double elapsedSeconds);
  double secondsToNextStep() const;

 private:
  double owed_ = 0;  // the fraction of a step left over
};

}  // namespace mv

// The time of day. It is the system's until it is fixed; then it advances with the steps alone.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/Singleton.h"

namespace mv {

constexpr int kStepsPerSecond = 60;
constexpr float kStepSeconds = 1.f / kStepsPerSecond;

class WallClock : public Singleton<WallClock> {
 public:
  std::int64_t now() const { return nowMillis() / 1000; }  // seconds since the epoch
  std::int64_t nowMillis() const;

  void fixAt(std::int64_t epochSeconds);
  void countStep() { ++steps_; }

 private:
  std::optional<std::int64_t> fixedAt_;
  std::int64_t steps_ = 0;
};

inline WallClock& wallClock() { return *WallClock::getInstance(); }

}  // namespace mv

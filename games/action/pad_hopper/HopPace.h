// How long a hop takes. It shortens with the score; after a continue it starts slowly and catches up.
#pragma once

#include <algorithm>
#include <optional>

namespace mv::pad_hopper {

class HopPace {
 public:
  float hopTime() const { return hopTime_; }

  void advance(int score) {
    if (!resumeHopTime_) {
      hopTime_ = static_cast<float>(std::max(kSlowest - score * kGainPerPoint, kFastest));
      return;
    }
    hopTime_ = std::max(static_cast<float>(hopTime_ - kCatchUpPerHop), *resumeHopTime_);
    if (hopTime_ == *resumeHopTime_) resumeHopTime_.reset();
  }

  void startSlowly() {
    resumeHopTime_ = hopTime_;
    hopTime_ = static_cast<float>(kSlowest);
  }

 private:
  // All in seconds.
  static constexpr double kSlowest = 0.8;
  static constexpr double kFastest = 0.4;
  static constexpr double kGainPerPoint = 0.005;
  static constexpr double kCatchUpPerHop = 0.05;

  float hopTime_ = static_cast<float>(kSlowest);
  std::optional<float> resumeHopTime_;  // only while catching up
};

}  // namespace mv::pad_hopper

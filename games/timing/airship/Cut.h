// How a cut divides the bar, and what its parts weigh.
#pragma once

#include <algorithm>
#include <cmath>

namespace mv::airship {

struct Cut {
  float left = 0;  // px; 0 when the bar lay wholly on the other side
  float right = 0;

  bool balanced() const {
    constexpr float kTolerance = 30;  // px
    return std::abs(left - right) < kTolerance;
  }

  float weightOf(float part) const {
    constexpr float kWholeBar = 120;
    constexpr float kLightest = 20;
    constexpr float kHeaviest = 60;
    return part > 0 ? std::clamp(part / (left + right) * kWholeBar, kLightest, kHeaviest) : 0;
  }
};

inline Cut cuttingBox(float barLeft, float barWidth, float bladeX) {
  const float left = std::clamp(bladeX - barLeft, 0.f, barWidth);
  return {left, barWidth - left};
}

}  // namespace mv::airship

// The javelin's sums: what the gauge adds to the run, and what a distance is worth.
#pragma once

namespace mv::javelin {

inline constexpr float kPixelsPerMetre = 256 / 5.f;
inline constexpr float kFullGauge = 180;  // degrees

// Speed gained in one step with the needle at this angle.
constexpr float speedGain(float gaugeAngle) {
  if (gaugeAngle <= 0 || gaugeAngle >= kFullGauge) return 0;
  if (gaugeAngle > 68 && gaugeAngle <= 112) return 0.08f;
  return gaugeAngle > 45 && gaugeAngle <= 135 ? 0.05f : 0.03f;
}

// One for reaching 100 m, and one for every 10 m more.
constexpr int watermelonsFor(float metres) {
  return metres < 100 ? 0 : static_cast<int>((metres - 100) / 10) + 1;
}

}  // namespace mv::javelin

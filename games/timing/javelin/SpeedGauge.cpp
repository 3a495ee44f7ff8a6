/*
 * The needle's rotation is the gauge's only record of its value: moveNeedle changes it, angle()
 * reads it back, and warn() compares it with the two ends.
 */
#include "games/timing/javelin/SpeedGauge.h"

#include "engine/base/Random.h"
#include "games/timing/javelin/Pictures.h"
#include "games/timing/javelin/Rules.h"

namespace mv::javelin {
namespace {
constexpr float kSignGap = 20;  // px
constexpr int kSwing = 10;      // degrees a step; on the way up, give or take one
}  // namespace

SpeedGauge::SpeedGauge()
    : Sprite(pictureOf("Speedbowl")),
      tooLow_(addPicture(*this, "Toolow", {1, 0}, {-kSignGap, 0})),
      tooMuch_(addPicture(*this, "Toomuch", {0, 0}, {width() + kSignGap, 0})),
      gaugeNeedle_(addPicture(*this, "SpeedPointer", {0.811f, 0.5f}, {width() / 2, 0})) {
  tooLow_->setVisible(false);
  tooMuch_->setVisible(false);
}

// Works by steps, not by time. Rising 9 to 11 degrees a step, the needle goes from 0 to the middle
// in about nine steps.
void SpeedGauge::moveNeedle(bool holding) {
  const int turn = holding ? randomInt(kSwing - 1, kSwing + 1) : -kSwing;
  gaugeNeedle_->setRotation(std::clamp(angle() + turn, 0.f, kFullGauge));
}

void SpeedGauge::warn() {
  // Exact comparison works here because the clamp in moveNeedle returns the end values themselves.
  tooLow_->setVisible(angle() == 0);
  tooMuch_->setVisible(angle() == kFullGauge);
}

}  // namespace mv::javelin

/*
 * Reshapes the glide as a touch ends, and then judges step by step whether the strip still moves.
 */
#include "shell/themes/ThemeTableView.h"

namespace mv {
namespace {

constexpr float kFlickKept = 0.8f * 0.9f;
constexpr int kStepsPerSample = 3;

// Pixels per step.
constexpr float kSlowestFlick = 3;
constexpr float kBoostedFlick = 15;
constexpr float kStandstill = 1;

}  // namespace

ThemeTableView::ThemeTableView(TableSource& source, Size size, std::function<void()> startedMoving)
    : TableView(source, size, Axis::Horizontal), startedMoving_(std::move(startedMoving)) {}

void ThemeTableView::released() {
  const float speed = std::abs(glide()) * kFlickKept;
  // A glide of 10 is damped to 7.2 and lifted to 15; one of 4 becomes 2.88 and is left to run down
  // to 1. The sign of the glide, and so its direction, is kept.
  setGlide(std::copysign(speed > kSlowestFlick ? std::max(speed, kBoostedFlick) : speed, glide()));
  stopThreshold_ = speed < kSlowestFlick ? kStandstill : kSlowestFlick;
  sampleCount_ = 0;
  lastX_.reset();
  startedMoving_();
}

bool ThemeTableView::isMoving() {
  if (std::abs(glide()) <= stopThreshold_) return false;
  if (!lastX_) lastX_ = offset().x;
  if (++sampleCount_ < kStepsPerSample) return true;
  sampleCount_ = 0;
  // Every third call compares the offset with the last sample. This also ends a glide that still
  // has speed while the strip hardly moves.
  return std::abs(offset().x - std::exchange(*lastX_, offset().x)) >= kStandstill;
}

}  // namespace mv

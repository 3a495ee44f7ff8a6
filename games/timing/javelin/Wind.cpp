/*
 * Keeps the wind as one signed speed and shows it with an arrow and a label. gust() draws a new
 * base speed, and drift() then moves away from that base in small steps, in a direction drawn once
 * at construction.
 */
#include "games/timing/javelin/Wind.h"

#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "games/timing/javelin/Pictures.h"

namespace mv::javelin {
namespace {

constexpr float kDriftStep = 0.02f;  // m/s
constexpr float kMostDrift = 1;      // m/s

bool sixInTen() { return randomInt(1, 10) > 4; }

}  // namespace

Wind::Wind()
    : Sprite(pictureOf("Wind_1")),
      windArrow_(addPicture(*this, "Wind_2", {0, 0.5f}, {5, height() / 2})),
      windLabel_(addLabel(*this, "10.1m/s", {0.6f * width(), height() / 2}, 0.75f)),
      dropping_(sixInTen()) {
  setAnchor({0.5f, 1});
}

void Wind::gust() {
  const bool headWind = sixInTen();
  const float strength = randomInt(1, 150) / 10.f;
  // The sign carries the direction: a strength of 7.3 is stored as -7.3 for a head wind.
  wind_ = windBase_ = headWind ? -strength : strength;
  windArrow_->setFlippedX(!headWind);
  windLabel_->setText(format("%.1fm/s", strength));
}

void Wind::drift() {
  const float next = wind_ + (dropping_ ? -kDriftStep : kDriftStep);
  // A step that would reach 1 m/s from the base is dropped, so after about fifty calls the speed
  // stays put.
  if (std::abs(next - windBase_) < kMostDrift) wind_ = next;
  windLabel_->setText(format("%.1fm/s", wind_));
}

}  // namespace mv::javelin

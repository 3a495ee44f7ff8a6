#include "modes/stick_bridge/Span.h"

#include <cmath>

#include "engine/base/Random.h"

namespace mv::stick_bridge {
namespace {

constexpr int kLeastGap = 20;  // px, as are the next five
constexpr int kMinWidth = 30;
constexpr int kMaxWidth = 200;
constexpr float kTolerance = 5;  // short of the pillar or beyond it
constexpr float kCentreMarkWidth = 10;
constexpr float kCentreTolerance = 4;
constexpr int kGapSizes = 16;
constexpr int kWidthSizes = 6;

int drawByTheClock(int count) {
  reseed48FromClock();
  return random48() % count;
}

}  // namespace

Span Span::drawOpening() {
  return {static_cast<float>(randomInt(kLeastGap, 150)), static_cast<float>(randomInt(150, 250))};
}

Span Span::draw(float room) {
  const float gap = kLeastGap + (room - kMaxWidth - kLeastGap) * drawByTheClock(kGapSizes) / (kGapSizes - 1);
  const int width = kMinWidth + (kMaxWidth - kMinWidth) * drawByTheClock(kWidthSizes) / kWidthSizes;
  return {gap, static_cast<float>(width)};
}

Landing Span::judge(int stickLength) const {
  if (stickLength < gap - kTolerance || stickLength > length() + kTolerance) return {};

  const float centre = gap + width / 2;
  const float slack = kCentreMarkWidth / 2 + kCentreTolerance;
  if (stickLength >= std::trunc(centre - slack) && stickLength <= std::trunc(centre + slack)) {
    return {.landed = true, .centreHit = true, .fittedLength = centre + 2};
  }
  if (stickLength < gap) return {.landed = true, .fittedLength = gap + 3};
  if (stickLength > length()) return {.landed = true, .fittedLength = length()};
  return {.landed = true};
}

}  // namespace mv::stick_bridge

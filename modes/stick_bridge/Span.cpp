/*
 * Judges a stick by its length in whole pixels against the gap and the next pillar: too short or
 * long, a centre hit, or a landing that may need another length.
 */
#include "modes/stick_bridge/Span.h"

#include <cmath>

namespace mv::stick_bridge {
namespace {

constexpr float kTolerance = 5;  // short of the pillar or beyond it
constexpr float kCentreMarkWidth = 10;
constexpr float kCentreTolerance = 4;

}  // namespace

Landing Span::judge(int stickLength) const {
  if (stickLength < gap - kTolerance || stickLength > length() + kTolerance) return {};

  const float centre = gap + width / 2;
  const float slack = kCentreMarkWidth / 2 + kCentreTolerance;
  // With gap 100 and width 50 the centre is 125 and the slack 9, so lengths 116 to 134 hit it and
  // are fitted to 127.
  if (stickLength >= std::trunc(centre - slack) && stickLength <= std::trunc(centre + slack)) {
    return {.landed = true, .centreHit = true, .fittedLength = centre + 2};
  }
  if (stickLength < gap) return {.landed = true, .fittedLength = gap + 3};
  if (stickLength > length()) return {.landed = true, .fittedLength = length()};
  return {.landed = true};
}

}  // namespace mv::stick_bridge

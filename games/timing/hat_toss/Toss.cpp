/*
 * Turns a swipe's speed into a flight and its points, and judges the angle at which the hat comes
 * down.
 */
#include "games/timing/hat_toss/Toss.h"

#include <algorithm>

namespace mv::hat_toss {
namespace {

constexpr float kSlowestSwipe = 2000;  // px/s
constexpr float kFastestSwipe = 4000;
constexpr float kTwoPointsAbove = 1.3f;  // s in the air
constexpr float kThreePointsAbove = 1.7f;
constexpr int kCaughtWithin = 12;  // degrees from a whole turn

}  // namespace

// Launching at half the swipe's speed makes the flight last swipe / gravity. For example, 300 px
// in 0.1 s is 3000 px/s: speed 1500, 1.5 s in the air, 2 turns and 2 points. A swipe of no
// measured time counts as the fastest.
Toss Toss::ofSwipe(float length, float seconds) {
  const float swipe =
      seconds > 0 ? std::clamp(length / seconds, kSlowestSwipe, kFastestSwipe) : kFastestSwipe;
  const float flight = swipe / kHatGravity;
  return {.speed = swipe / 2,
          .angle = swipe / 5,
          .seconds = flight,
          .turns = static_cast<int>(flight + 0.5f),
          .points = 1 + (flight > kTwoPointsAbove) + (flight > kThreePointsAbove)};
}

// Expects zero or a negative rotation; fractions are cut off. -725 gives 5 and is a catch, -340
// gives 340 and is not.
bool landsUpright(float rotation) {
  const int backwards = -static_cast<int>(rotation) % 360;
  return backwards <= kCaughtWithin || backwards >= 360 - kCaughtWithin;
}

}  // namespace mv::hat_toss

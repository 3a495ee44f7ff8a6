// Directions as this game counts them: degrees clockwise from straight up, like a node's rotation.
#pragma once

#include "engine/base/Geometry.h"

namespace mv::ball_dodger {

inline Vec2 towards(float heading) { return {std::sin(toRadians(heading)), std::cos(toRadians(heading))}; }

// From 0 to 360.
inline float headingOf(Vec2 direction) {
  const float degrees = toDegrees(direction.angleTo({0, 1}));
  return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace mv::ball_dodger

// What a swipe means.
#pragma once

#include <optional>

#include "engine/base/Geometry.h"

namespace mv::basketball {

// The unit vector along which a swipe throws, if it goes far enough up. To make aiming kinder, it leans
// only half as far from the vertical as the swipe does. One too wild to measure throws straight up.
inline std::optional<Vec2> throwDirection(Vec2 swipe) {
  constexpr float kLeastRise = 20;  // px
  if (swipe.y <= kLeastRise) return {};
  Vec2 aim = swipe.rotated(swipe.angleTo({0, 1}) / 2);
  if (swipe.x >= 0) aim.x = std::max(aim.x, 0.f);
  return aim.normalized({0, 1});
}

}  // namespace mv::basketball

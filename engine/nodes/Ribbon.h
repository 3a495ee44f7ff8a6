// The geometry of a band that follows a path.
#pragma once

#include <span>

#include "engine/base/Geometry.h"

namespace mv {

// The unit vector to the left of the path at one of its points, halfway between the segments that meet there.
inline Vec2 leftOfPath(std::span<const Vec2> path, std::size_t index) {
  const Vec2 in = index > 0 ? (path[index] - path[index - 1]).normalized() : Vec2();
  const Vec2 out = index + 1 < path.size() ? (path[index + 1] - path[index]).normalized() : Vec2();
  const Vec2 along = (in + out).normalized();
  return {-along.y, along.x};
}

}  // namespace mv

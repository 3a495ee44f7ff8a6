/*
 * Builds, inverts and applies to boxes the affine maps made of two axes and an offset.
 */
#include "engine/base/Transform.h"

namespace mv {

Transform Transform::placing(Vec2 position, float rotation, Vec2 scale, Vec2 pivot) {
  const Vec2 turn = rotation == 0 ? Vec2(1, 0) : Vec2::atAngle(-toRadians(rotation));
  Transform result{turn * scale.x, Vec2(-turn.y, turn.x) * scale.y, {}};
  // Chosen so that apply(pivot) gives exactly `position`, up to rounding.
  result.offset = position - result.applyToDirection(pivot);
  return result;
}

Rect Transform::apply(const Rect& box) const {
  const Vec2 across = xAxis * box.width;
  const Vec2 up = yAxis * box.height;
  // Negative parts move the corner: a box 10 wide at 0, mirrored by xAxis (-1, 0), starts at -10
  // and stays 10 wide.
  const Vec2 toLowerLeft{std::min(across.x, 0.f) + std::min(up.x, 0.f),
                         std::min(across.y, 0.f) + std::min(up.y, 0.f)};
  return {apply(box.origin()) + toLowerLeft,
          {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Transform Transform::inverse() const {
  constexpr float kFarAway = 1e9f;
  const float area = xAxis.cross(yAxis);
  // Parallel or zero axes would mean dividing by zero.
  if (area == 0) return {{}, {}, {kFarAway, kFarAway}};
  Transform result{Vec2(yAxis.y, -xAxis.y) / area, Vec2(-yAxis.x, xAxis.x) / area, {}};
  result.offset = -result.applyToDirection(offset);
  return result;
}

}  // namespace mv

// A mapping from one node's space to another's: scale, rotation and offset.
#pragma once

#include "engine/base/Geometry.h"

namespace mv {

struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 offset;

  // Scales and turns (degrees clockwise) about `pivot`, and puts the pivot at `position`.
  static Transform placing(Vec2 position, float rotation = 0, Vec2 scale = {1, 1}, Vec2 pivot = {});

  constexpr Vec2 applyToDirection(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
  constexpr Vec2 apply(Vec2 point) const { return applyToDirection(point) + offset; }
  // The upright box around the mapped box.
  Rect apply(const Rect& box) const;

  // First `inner`, then this.
  constexpr Transform operator*(const Transform& inner) const {
    return {applyToDirection(inner.xAxis), applyToDirection(inner.yAxis), apply(inner.offset)};
  }

  // At scale 0 there is no way back; every point then maps far outside any box.
  Transform inverse() const;
};

}  // namespace mv

// Between the screen's pixels and the metres of the car's world.
#pragma once

#include <box2d/box2d.h>

#include "engine/base/Geometry.h"

namespace mv::hill_car {

inline constexpr float kPixelsPerMetre = 32;

inline Vec2 toPixels(b2Vec2 point) { return Vec2(point.x, point.y) * kPixelsPerMetre; }
inline b2Vec2 toMetres(Vec2 point) { return {point.x / kPixelsPerMetre, point.y / kPixelsPerMetre}; }

}  // namespace mv::hill_car

// Points of the window as seen from the score bar, whose origin is the top centre.
#pragma once

#include "engine/scene/Stage.h"

namespace mv::bar_space {

inline constexpr float kTopRowY = -15;

inline float left() { return -windowWidth() / 2; }
inline float right() { return windowWidth() / 2; }
inline Vec2 lowerLeft() { return {left(), -windowHeight()}; }
inline Vec2 centre() { return {0, -windowHeight() / 2}; }

}  // namespace mv::bar_space

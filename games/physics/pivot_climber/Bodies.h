// Bodies here only report touches: nothing pushes anything. They are told apart by their tags.
#pragma once

#include "engine/physics/Body.h"

namespace mv::pivot_climber {

inline constexpr Masks kMasks{.category = 1, .contactTest = 3, .collision = 2};

// Whatever has another tag ends the run.
inline constexpr int kBarTag = 9;
inline constexpr int kStarTag = 98;
inline constexpr int kWatermelonTag = 99;

}  // namespace mv::pivot_climber

// What meets what on the court. Every category has bit 0, which is all that a contact test asks for, so
// every touch is reported; but only a falling ball bounces, off the rims and off other falling balls.
#pragma once

#include "engine/physics/Body.h"

namespace mv::basketball {

inline constexpr Masks kRisingBall{.category = 7, .contactTest = 1, .collision = 32};
inline constexpr Masks kFallingBall{.category = 7, .contactTest = 1, .collision = 1};
inline constexpr Masks kRimEnd{.category = 1025, .contactTest = 1, .collision = 1};
inline constexpr Masks kWatermelon{.category = 519, .contactTest = 1, .collision = 512};
inline constexpr Masks kLeftBoard{.category = 161, .contactTest = 1, .collision = 33};
inline constexpr Masks kRightBoard{.category = 289, .contactTest = 1, .collision = 33};

// Besides bit 0, each hoop has a bit of its own, by which a ball remembers it.
inline constexpr int kHoopCategories[] = {3, 5, 9, 17, 33, 65};

constexpr Masks hoopSensor(int category) { return {.category = category, .contactTest = 1, .collision = 64}; }

}  // namespace mv::basketball

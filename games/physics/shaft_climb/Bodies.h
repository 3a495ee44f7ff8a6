// Who notices whom in the shaft. Only the floor blocks the climber; a body is known by its exact category.
#pragma once

#include "engine/physics/Body.h"

namespace mv::shaft_climb {

inline constexpr Masks kClimber{.category = 15, .contactTest = 15, .collision = 517};
inline constexpr Masks kFloor{.category = 5, .contactTest = 5, .collision = 527};
inline constexpr Masks kFixedHazard{.category = 3, .contactTest = 3, .collision = 512};  // walls and blades
inline constexpr Masks kSlidingBlade{.category = 7, .contactTest = 15, .collision = 512};
inline constexpr Masks kWatermelon{.category = 31, .contactTest = 31, .collision = 512};
inline constexpr Masks kStar{.category = 62, .contactTest = 62, .collision = 512};

inline constexpr int kNoContacts = 2048;  // a contact test that meets no category

}  // namespace mv::shaft_climb

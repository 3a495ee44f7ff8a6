// What the bodies of this game have in common: all are reported, and none collides.
#pragma once

#include "engine/physics/Body.h"

namespace mv::jelly_gates {

inline constexpr Masks kOverlapOnly{.category = 1, .contactTest = 3, .collision = 2};

enum BodyTag { kBarBody = 1, kJellyBody, kPickUpBody };

}  // namespace mv::jelly_gates

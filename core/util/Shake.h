// Actions that jitter a node around its position, ever more widely, and then put it back.
#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

namespace mv::Shake {

// A strength is the furthest that the node strays, in design units.
Action create(float seconds, float strength);
Action createWithStrength(float seconds, float strengthX, float strengthY);

// Five jolts out and back in 0.4 s, of 6, 5, 4, 3 and 2 times `unit`.
Action rattle(Vec2 unit);

}  // namespace mv::Shake

// Actions that jitter a node around its position, ever more widely, and then put it back.
#pragma once

#include "engine/action/Action.h"

namespace mv::Shake {

// A strength is the furthest that the node strays, in design units.
Action create(float seconds, float strength);
Action createWithStrength(float seconds, float strengthX, float strengthY);

}  // namespace mv::Shake

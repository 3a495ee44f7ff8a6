// Actions that jitter a node around its position, ever more widely, and then put it back.
#pragma once

#include <initializer_list>

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

namespace mv::Shake {

// A strength is the furthest that the node strays, in design units.
Action create(float seconds, float strength);
Action createWithStrength(float seconds, float strengthX, float strengthY);

// Moves of 0.04 s each, by so many times `unit`. They should add up to nothing.
Action rattle(Vec2 unit, std::initializer_list<float> sizes = {6, -6, 5, -5, 4, -4, 3, -3, 2, -2});
// The up-and-down rattle of a heavy blow: three wide jolts, then it settles.
Action thud(float strength);

}  // namespace mv::Shake

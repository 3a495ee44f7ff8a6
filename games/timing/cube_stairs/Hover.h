// How the hopper and the pick-ups float above their shadows.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv::cube_stairs {

Action goodsAction();
// For the child of a node that runs `goodsAction`: it stays on the ground, and shrinks from `scale`.
Action shadowAction(float scale);

Sprite* addShadow(Node& owner, float scale);
Vec2 shadowPlace(const Node& owner);

}  // namespace mv::cube_stairs

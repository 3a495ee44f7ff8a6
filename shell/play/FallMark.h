// The mark that blinks, amid a burst, where a hero has fallen out of the game. It removes itself.
#pragma once

#include "engine/scene/Node.h"

namespace mv {

void showFallMark(Node& parent, Vec2 position);
// Just above the parent's bottom edge.
void showFallMarkAtBottom(Node& parent, float x);

}  // namespace mv

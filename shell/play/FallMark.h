// The mark that blinks where somebody has left the game. It removes itself.
#pragma once

#include "engine/scene/Node.h"

namespace mv {

// The mark alone, at full size.
Node* makeOutMark();

// A smaller mark amid a burst.
void showFallMark(Node& parent, Vec2 position);
// Just above the parent's bottom edge.
void showFallMarkAtBottom(Node& parent, float x);
// Just inside the side of the window that is nearer to `exit`.
void showFallMarkAtSide(Node& parent, Vec2 exit);

}  // namespace mv

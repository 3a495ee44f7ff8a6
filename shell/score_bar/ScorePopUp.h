// The "+5" that hops up where points were won, and the bounce of a number that has changed.
#pragma once

#include "engine/scene/Node.h"

namespace mv {

enum class E_JiFen_Color { None = 0, Theme1 = 1, Theme2 = 2, Red = 3 };

// Adds a pop-up at a point of the parent's. It removes itself after 0.9 s.
Node* showScorePopUp(Node& parent, Vec2 position, int value, E_JiFen_Color color, int z = 0);

// Its two halves. The plus sign is at the node's position, with the digits to its right.
Node* makeScorePopUp(int value, E_JiFen_Color color);
Action popUpAction();

Action bounce();

}  // namespace mv

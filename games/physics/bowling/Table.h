// The look of the table, for a given size between its walls. Both pieces are anchored at their centre.
#pragma once

#include "engine/scene/Node.h"

namespace mv::bowling {

Node* makeBoards(Size table);
Node* makeRim(Size table);  // its inner edge is where the ball and the pins bounce

}  // namespace mv::bowling

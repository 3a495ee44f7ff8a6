// The chime, the rising "+2" and the sparkle of a star, for a game that shows them among its own things
// rather than on the score bar. The game adds the points itself.
#pragma once

#include "engine/scene/Node.h"

namespace mv {

// Answers the pop-up, which removes itself.
Node* showStarReward(Node& parent, Vec2 position, int points, int z);

}  // namespace mv

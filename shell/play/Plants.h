// The theme's tree and shrub, which stand a little way in from the left and right edges of the window.
#pragma once

#include "engine/scene/Node.h"

namespace mv {

enum class Growth { Upright, Hanging };

// Roots both at that height in the parent, whose left edge must be the window's.
void addPlants(Node& parent, float rootY, Growth growth = Growth::Upright);

}  // namespace mv

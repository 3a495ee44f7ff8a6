// The sources of skeletal animations, and the rigs that they share.
#pragma once

#include "tools/bake/Plan.h"

namespace mv::bake {

void planAnimations(Plan& plan);
// A rig bakes to nothing, but is checked even while no animation uses it.
void checkRig(Plan& plan);

}  // namespace mv::bake

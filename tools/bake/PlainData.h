// JSON that the game reads as it was written, such as levels.
#pragma once

#include "tools/bake/Plan.h"

namespace mv::bake {

void planPlainData(Plan& plan);

}  // namespace mv::bake

// Bakes the configuration file from the catalogue, the tables beside it and every game's game.json.
#pragma once

#include "tools/bake/Plan.h"

namespace mv::bake {

void planConfiguration(Plan& plan);

}  // namespace mv::bake

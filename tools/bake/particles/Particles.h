// Particle effects (`*.particles.json`). The baked file lists each emitter with the common fields filled
// in, pictures as asset paths and colours as numbers.
#pragma once

#include "tools/bake/Plan.h"

namespace mv::bake {

void planParticles(Plan& plan);

}  // namespace mv::bake

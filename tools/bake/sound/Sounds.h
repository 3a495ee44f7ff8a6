// Bakes each recipe of a *.sounds source to MP3, with abc2midi, FluidSynth and SoX.
#pragma once

#include "tools/bake/Plan.h"

namespace mv::bake {

void planSounds(Plan& plan);

}  // namespace mv::bake

// The two kinds of font source: typefaces copied from the system, and bitmap fonts.
#pragma once

#include "tools/bake/Plan.h"

namespace mv::bake {

void planTypefaces(Plan& plan);
void planBitmapFonts(Plan& plan);

}  // namespace mv::bake

// The pictures of an SVG source: a PNG for each <svg data-bake>, theme and row.
#pragma once

#include "tools/bake/Plan.h"

namespace mv::bake {

void planPictures(Plan& plan);

}  // namespace mv::bake

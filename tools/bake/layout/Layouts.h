// Layouts: trees of tagged parts with a timeline, one source for every screen type and theme.
#pragma once

#include "tools/bake/Plan.h"

namespace mv::bake {

void planLayouts(Plan& plan);

}  // namespace mv::bake

// The kinds of source, told apart by the endings of their names.
#pragma once

#include "tools/bake/Plan.h"

namespace mv::bake {

// Fills the plan in as its source's kind wants. A source of no known kind fails it.
void planSource(Plan& plan);

}  // namespace mv::bake

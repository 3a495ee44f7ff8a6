// A baked animation as one strip of poses for each movement, with its content box and origin marked.
#pragma once

#include <string>
#include <vector>

#include "tools/bake/sheet/Cell.h"

namespace mv::bake {

// `path` is the animation's below `folder`, and `width` is how long a strip may be, in pixels.
std::vector<Cell> filmstripsOf(const std::string& folder, const std::string& path, double width, double zoom);

}  // namespace mv::bake

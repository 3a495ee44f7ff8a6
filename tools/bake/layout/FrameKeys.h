// The keys of a layout's track, such as "0:-300  20:0:back", worked out for every frame.
#pragma once

#include <vector>

#include "tools/bake/Json.h"

namespace mv::bake {

// From frame 0 to the last key, which all come `delay` frames late. Empty if the keys are malformed.
std::vector<double> sampleFrames(const JsonValue& keys, int delay, bool inSteps);

}  // namespace mv::bake

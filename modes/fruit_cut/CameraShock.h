// The ways in which the whole view is knocked about.
#pragma once

#include "engine/scene/Node.h"

namespace mv::fruit_cut {

// Swings along a line and then from side to side, dying down. It replaces one that is under way.
void CameraShockBig(Node& layer, float strength, float slowness, float degrees);
// A short jolt up and down.
void CameraShockBig3(Node& layer, float strength);
void straighten(Node& layer);

}  // namespace mv::fruit_cut

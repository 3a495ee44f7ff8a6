// Works a movement out frame by frame. The game only replays the result, so parents, pivots and eases exist
// in one place, and a filmstrip shows exactly what will be played.
#pragma once

#include <string>
#include <vector>

#include "tools/bake/animation/Rig.h"

namespace mv::bake {

constexpr int kFramesPerSecond = 60;

// One drawing as it shows in one frame.
struct Stamp {
  const Part* part;
  std::string drawing;
  Matrix place;
  double opacity;
};

using Pose = std::vector<Stamp>;  // back to front

// From the movement's start to its end, both included.
std::vector<Pose> posesOf(const Rig& rig, const Movement& movement);

}  // namespace mv::bake

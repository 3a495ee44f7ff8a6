// Actions that flip a sprite through frames. The last frame stays; other nodes are left alone.
#pragma once

#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

namespace mv {

// Rectangles of one picture.
Action animateFrames(float secondsPerFrame, const std::string& picture, const std::vector<Rect>& rects);
// Whole pictures.
Action animateFrames(float secondsPerFrame, const std::vector<std::string>& pictures);

// The rectangles of a strip of equal frames, from left to right.
std::vector<Rect> stripOf(int count, Size frame);

}  // namespace mv

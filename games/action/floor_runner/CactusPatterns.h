// The five ways in which cacti grow in a room.
#pragma once

#include <vector>

namespace mv::floor_runner {

enum class Pattern { Single = 1, Pair, Gate, Staggered, Hedge };

struct CactusSpot {
  float x = 0;
  bool hanging = false;
  float growTime = 0.1f;  // s
};

std::vector<CactusSpot> drawCactusSpots(Pattern pattern, float roomWidth, float cactusWidth);

}  // namespace mv::floor_runner

// The patterns in which an emitter fires.
#pragma once

#include <vector>

namespace mv::ball_dodger {

enum class Pattern { Ring, Fan, Scatter, Spiral, Sectors };

struct Shot {
  float heading;  // degrees clockwise from straight up
  float wait;     // s before it leaves
  float flight;   // s
};

// `shotsLeft` counts this volley too; it picks the sector.
std::vector<Shot> volleyOf(Pattern pattern, int shotsLeft);

}  // namespace mv::ball_dodger

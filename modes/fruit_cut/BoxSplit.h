// One half of a cut fruit.
#pragma once

#include <array>
#include <string>

#include "modes/fruit_cut/Box64.h"

namespace mv::fruit_cut {

class BoxSplit : public Flying {
 public:
  using Flying::Flying;
};

// What a cut fruit hands on to its halves. They take its place, height, scale and half name, and whether
// the cut went through its centre; the rest goes along unused.
struct boxSplitData {
  int reserved = 0;
  Vec2 position;
  float height = 0;  // the fruit's y at the cut
  Color color;
  bool critical = false;
  int tag = 0;
  float scale = 1;
  std::string halfName;
};

// The halves of a fruit, in its place and flying apart: much faster after a cut through its centre.
std::array<BoxSplit*, 2> boxSplit(const boxSplitData& fruit);

}  // namespace mv::fruit_cut

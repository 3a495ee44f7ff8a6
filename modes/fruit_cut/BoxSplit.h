// One half of a cut fruit.
#pragma once

#include <array>

#include "modes/fruit_cut/Box64.h"

namespace mv::fruit_cut {

class BoxSplit : public Flying {
 public:
  using Flying::Flying;
};

// The halves of a fruit, in its place and flying apart: much faster after a cut through its centre.
std::array<BoxSplit*, 2> boxSplit(const Box64& fruit, bool critical);

}  // namespace mv::fruit_cut

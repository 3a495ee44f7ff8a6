// The rules of one crossing: how far off and how wide the next pillar is, and what a stick makes of that.
#pragma once

#include <optional>

namespace mv::stick_bridge {

struct Landing {
  bool landed = false;
  bool centreHit = false;
  std::optional<float> fittedLength;  // if the stick is stretched or cut as it falls
};

struct Span {
  float gap = 0;    // px from this pillar's right edge to the next one's left
  float width = 0;  // of the next pillar

  float length() const { return gap + width; }
  Landing judge(int stickLength) const;
};

}  // namespace mv::stick_bridge

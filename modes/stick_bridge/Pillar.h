// A pillar cut from the theme's floor and anchored at its top left. Its box is that of its turf alone.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv::stick_bridge {

inline constexpr char kDustFile[] = "image/StickHero/StickHero_chuaiyan.plist";

class Pillar : public Sprite {
 public:
  // The first pillar runs off the window's left edge, and has no centre mark.
  enum class Kind { First, Target };

  Pillar(Kind kind, float width);

  // The mark goes up in dust, if it is still there.
  void burstMark();
  void removeMark();
};

}  // namespace mv::stick_bridge

// The hero, placed by his lower left corner. He walks on the stick or hangs under it.
#pragma once

#include "engine/skeleton/Skeleton.h"

namespace mv::stick_bridge {

class Walker : public Skeleton {
 public:
  enum Movement { kStand, kWalk, kPush, kKick };

  Walker() : Skeleton("StickHero_ren") { play(kStand); }

  bool upright() const { return rotation() == 0; }
  void setUpright(bool upright) {
    setRotation(upright ? 0 : 180);
    setScaleX(upright ? 1 : -1);
  }

  // Whether he touches a sibling. His box is trimmed a little at the back and the top.
  bool touches(const Node& thing) const {
    const Rect whole = box();
    return thing.box().intersects({whole.x + 4, whole.y, whole.width - 4, whole.height - 5});
  }
};

}  // namespace mv::stick_bridge

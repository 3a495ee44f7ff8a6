// A pick-up that winds its way down the window, and removes itself at the bottom.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv::sky_patrol {

class Prop : public Sprite {
 public:
  enum class Kind { DoubleBullet = 1, TripleBullet, Bomb, Watermelon };

  explicit Prop(Kind kind);

  Kind kind() const { return static_cast<Kind>(tag()); }
};

}  // namespace mv::sky_patrol

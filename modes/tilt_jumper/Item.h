// Something that stands on a platform for the jumper to come down on, anchored at its lower left.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv::tilt_jumper {

inline constexpr char kPropellerPicture[] = "image/ModeDoodle36/jump_luoxuanjiang.png";

class Item : public Sprite {
 public:
  enum class Kind { Spring, BigSpring, Propeller, Rocket, Star, Watermelon };

  explicit Item(Kind kind);

  Kind kind() const { return kind_; }
  // Shows a spring let go. It works again all the same.
  void uncoil();

 private:
  Kind kind_;
};

}  // namespace mv::tilt_jumper

// The character: an unseen holder, anchored at the feet, with the figure and its shadow as children.
#pragma once

#include "engine/nodes/Sprite.h"
#include "engine/skeleton/Skeleton.h"

namespace mv::cube_stairs {

class Hopper : public Sprite {
 public:
  // It hovers there until it sets off.
  explicit Hopper(Vec2 startPoint);

  void setOff();
  void fall();

 private:
  Vec2 startPoint_;
  Skeleton* figure_;
  Sprite* shadow_;
};

}  // namespace mv::cube_stairs

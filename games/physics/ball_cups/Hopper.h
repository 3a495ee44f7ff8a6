// The funnel with its two flaps and the hero who works them, and above it the two containers of reserve
// balls.
#pragma once

#include "engine/nodes/Sprite.h"
#include "engine/skeleton/Skeleton.h"

namespace mv::ball_cups {

class Hopper : public Sprite {
 public:
  Hopper();

  void setOpen(bool open);

 private:
  // A side is -1 for the left and 1 for the right.
  Node* addFlap(int side);
  void addBeiZi(Vec2 position);

  Node* leftFlap_;
  Node* rightFlap_;
  Skeleton* minder_;
};

}  // namespace mv::ball_cups

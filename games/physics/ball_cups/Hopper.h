// The funnel with its two flaps, and above it the two containers of reserve balls.
#pragma once

#include "engine/nodes/Sprite.h"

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
};

}  // namespace mv::ball_cups

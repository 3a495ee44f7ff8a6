// The stars, oranges and watermelons on the staircase: when one is laid out, and which one is reached.
#pragma once

#include "games/timing/cube_stairs/Block.h"

namespace mv::cube_stairs {

class Pickups {
 public:
  void countStep();
  void restartOrangeCooldown() { orangeCooldown_ = kOrangeInterval; }
  void maybePlaceOn(Block& block);

  // Hides and answers the pick-up within reach of the point, if any. Those that have scrolled away are
  // dropped.
  Sprite* takeNear(Vec2 worldPoint);

 private:
  static constexpr float kOrangeInterval = 8;  // s

  Sprite* place(Block& block, const char* picture, Item kind);

  std::vector<Ref<Sprite>> pickups_;
  float orangeCooldown_ = kOrangeInterval;
  float pickupDelay_ = 3;  // s
};

}  // namespace mv::cube_stairs

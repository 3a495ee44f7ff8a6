// A sprite that spins and falls by its own arithmetic, a step at a time when the game asks.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv::fruit_cut {

class Flying : public Sprite {
 public:
  using Sprite::Sprite;

  void update(float dt) override {
    setRotation(rotation() + dt * spin);
    velocity += acceleration * dt;
    shift(velocity * dt);
  }

  Vec2 velocity;      // px/s
  Vec2 acceleration;  // px/s^2
  float spin = 0;     // degrees a second, clockwise
};

}  // namespace mv::fruit_cut

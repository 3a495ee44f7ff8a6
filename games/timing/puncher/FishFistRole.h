// A sprite with a velocity: the head, the fist or a thrown item. The game moves each one itself, once a step.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv::puncher {

class FishFistRole : public Sprite {
 public:
  static FishFistRole* create(std::string_view picture) { return make<FishFistRole>(picture); }
  explicit FishFistRole(std::string_view picture) : Sprite(picture) {}

  Vec2 velocity() const { return velocity_; }
  static void removeSprite(Node& node) { node.removeFromParent(); }

 protected:
  void move(float dt) {
    velocity_.y += gravity_ * dt;
    shift(velocity_);
  }

  Vec2 velocity_;      // px per step
  float gravity_ = 0;  // px per step, each second
};

}  // namespace mv::puncher

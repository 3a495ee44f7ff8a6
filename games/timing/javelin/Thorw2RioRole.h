// The javelin in flight. It points along its path.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv::javelin {

class Thorw2RioRole : public Sprite {
 public:
  static Thorw2RioRole* create(const std::string& picture) { return make<Thorw2RioRole>(picture); }
  static void removeSprite(Node& node) { node.removeFromParent(); }

  // A child shows the picture, so that it can shrink about its middle while the flight is measured near the
  // tip.
  explicit Thorw2RioRole(const std::string& picture)
      : Sprite(picture), look_(addChildAt(make<Sprite>(picture), size().centre(), 1)) {
    setAnchor({0.75f, 0.5f});
    setOpacity(0);
  }

  Sprite& look() const { return *look_; }
  bool rises() const { return velocity_.y > 0; }
  void push(Vec2 velocity) { velocity_ += velocity; }

  void fly(float dt) {
    velocity_.y += kGravity * dt;
    shift(velocity_);
    setRotation(-toDegrees(velocity_.angle()));
  }

 private:
  static constexpr float kGravity = -5;  // px a step, each second

  Sprite* look_;
  Vec2 velocity_;  // px a step
};

}  // namespace mv::javelin

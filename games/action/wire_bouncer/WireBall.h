// The ball: it only rises and falls. Whoever makes it decides where a fall ends.
#pragma once

#include <functional>

#include "engine/nodes/Sprite.h"

namespace mv::wire_bouncer {

class WireBall : public Sprite {
 public:
  // Lowers the ball by so many px, and answers whether it has landed.
  using Fall = std::function<bool(float distance)>;

  WireBall(std::string_view picture, Fall fall);

  void startMove();
  void stopMove() { stopUpdates(); }
  void speedUp();  // the dive
  void changeDirection();
  void changeDown() { setMotion(BounceState::Falling, 0); }

  // Whether its hit circle, which is a little above it, meets a box of the window.
  bool touches(const Rect& box) const;

 private:
  enum class BounceState { Rising, Falling };

  void setMotion(BounceState state, float speed);
  void update(float dt) override;

  Fall fall_;
  Node* gauge_;  // never shown; its width sizes the hit circle
  BounceState bounceState_ = BounceState::Rising;
  float vSpeed_;  // px a step, the way that it is going
};

}  // namespace mv::wire_bouncer

// One ball: it pops up and waits, rises in front of the hoops, and falls through them from behind.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv {
class Body;
}

namespace mv::basketball {

class BasketBall : public Sprite {
 public:
  BasketBall();

  bool isReady() const { return ballState_ == State::Ready; }
  bool isFalling() const { return ballState_ == State::Falling; }
  bool touchedRim() const { return touchedRim_; }

  void launch(Vec2 direction);
  void hitRim();
  // True the first time that it drops through the hoop of that category.
  bool enterHoop(int category);
  void rushBallTexture();

 private:
  enum class State { Ready, Rising, Falling };

  void update(float dt) override;
  void rise(float dt);
  void fall();

  Body* body_;
  State ballState_ = State::Ready;
  int hoopMask_ = 1;  // bit 0, and the bit of every hoop scored
  float ballScale_ = 1;
  bool touchedRim_ = false;
  bool faded_ = false;
};

}  // namespace mv::basketball

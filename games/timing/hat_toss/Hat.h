// The hat. Once thrown it flies and somersaults by itself, until the game sets it down.
#pragma once

#include "engine/nodes/Sprite.h"
#include "games/timing/hat_toss/Toss.h"

namespace mv::hat_toss {

enum class E_Hat_State { Rising, Falling, Resting };

class Hat : public Sprite {
 public:
  Hat();

  virtual E_Hat_State getHatState() const { return hatState_; }
  virtual void setHatState(E_Hat_State state) { hatState_ = state; }
  // Set at each throw, and read by nothing.
  virtual float getHatAngle() const { return hatAngle_; }
  virtual void setHatAngle(float angle) { hatAngle_ = angle; }
  virtual float getHatSpeed() const { return hatSpeed_; }
  virtual void setHatSpeed(float speed) { hatSpeed_ = speed; }

  void launch(const Toss& toss);
  float flightTime() const { return flightTime_; }

 private:
  void update(float dt) override;

  E_Hat_State hatState_ = E_Hat_State::Resting;
  float hatSpeed_ = 0;  // px/s upwards
  float hatGravity_ = kHatGravity;
  float hatAngle_ = 0;
  float flightTime_ = 0;  // s since the throw
};

}  // namespace mv::hat_toss

// The hat. Once thrown it flies and somersaults by itself, until the game sets it down.
#pragma once

#include "engine/nodes/Sprite.h"
#include "games/timing/hat_toss/Toss.h"

namespace mv::hat_toss {

enum class E_Hat_State { Rising, Falling, Resting };

class Hat : public Sprite {
 public:
  Hat();

  E_Hat_State getHatState() const { return hatState_; }
  void setHatState(E_Hat_State state) { hatState_ = state; }
  void launch(const Toss& toss);

 private:
  void update(float dt) override;

  E_Hat_State hatState_ = E_Hat_State::Resting;
  float hatSpeed_ = 0;  // px/s upwards
};

}  // namespace mv::hat_toss

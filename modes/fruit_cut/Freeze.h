// The freeze banana's spell: frost over the window, and everything at half speed.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv::fruit_cut {

class Freeze {
 public:
  explicit Freeze(Node& layer);

  bool active() const { return active_; }
  void start();
  // Counts the time off; true when it has run out and the spell should be ended.
  bool runsOut(float dt);
  void dropTimeLeft() { timeLeft_ = 0; }
  void end();

 private:
  void BingdongVisibleFalse();

  Sprite* overlay_;
  Sprite* title_;
  float timeLeft_ = 0;  // s of game time
  bool active_ = false;
};

}  // namespace mv::fruit_cut

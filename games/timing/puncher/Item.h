// What is thrown across the window: a hamburger, a power, a bomb or a watermelon. Its picture is its hit box.
#pragma once

#include "games/timing/puncher/FishFistRole.h"

namespace mv::puncher {

class Item : public FishFistRole {
 public:
  enum class Kind { Plain, Steel, Fire, Frozen, Sway, Bomb, Watermelon };

  // At an edge of the window, on a random arc across it.
  Item(Kind kind, bool fromRight);

  Kind kind() const { return kind_; }
  bool wasHit() const { return hit_; }

  void fly(float dt);  // it removes itself below the window
  void knockAway();
  void deflect();  // back the way it came

 private:
  void addEffect(const char* animation, float heightFraction);

  Kind kind_;
  bool hit_ = false;
};

}  // namespace mv::puncher

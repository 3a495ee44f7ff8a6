// The jelly: its flight, and how it looks. Its position is the centre of its body.
#pragma once

#include "engine/skeleton/Skeleton.h"

namespace mv::jelly_gates {

class Jelly : public Node {
 public:
  enum E_Jelly_State { JELLY_STAND = 0, JELLY_RISE = 4, JELLY_FALL = 5 };
  enum Movement { kIdle, kLanding, kCaught, kCrushed, kSwaying };
  enum class BarHit { Nothing, Bounce, Crush, Land };

  // What comes of touching a bar, with the jelly's centre `height` above the bar's top.
  static BarHit hitAt(E_Jelly_State state, float height, bool gatePassed);

  Jelly();

  float getJellySpeed() const { return jellySpeed_; }
  void setJellySpeed(float speed) { jellySpeed_ = speed; }
  float getJellyAcc() const { return jellyAcc_; }
  void setJellyAcc(float acc) { jellyAcc_ = acc; }
  E_Jelly_State getJellyState() const { return jellyState_; }
  void setJellyState(E_Jelly_State state) { jellyState_ = state; }
  // A flag of the jelly's own, which no rule reads.
  bool getJellyColDown() const { return jellyColDown_; }
  void setJellyColDown(bool down) { jellyColDown_ = down; }
  void jump();
  void bounceDown();
  void updateData(float dt);
  // For `kIdle`, either of the two ways of standing about.
  void setArmState(Movement movement);

 private:
  void movementEnded(const std::string& name);

  Skeleton* armature_ = nullptr;
  E_Jelly_State jellyState_ = JELLY_STAND;
  float jellySpeed_ = 0;    // px/s, upwards
  float jellyAcc_ = -5500;  // px/s²
  bool jellyColDown_ = false;
};

}  // namespace mv::jelly_gates

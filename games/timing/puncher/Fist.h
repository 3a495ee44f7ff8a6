// The glove on its stretching arm, a child of the head. It also keeps the power in force: there is at most
// one, since each ends the one before.
#pragma once

#include "games/timing/puncher/FishFistRole.h"

namespace mv {
class Skeleton;
}

namespace mv::puncher {

enum class Power { None, Steel, Fire, Frozen, Sway };

class Fist : public FishFistRole {
 public:
  Fist();

  bool isReady() const { return fistReady_; }
  void punch();
  void turnBack() { velocity_.y = -velocity_.y; }
  void fly(float dt);
  bool strikes(const Rect& worldBox) const;

  Power power() const { return power_; }
  void takePower(Power power);
  void countDownPower(float dt);

  void scorch();
  void heal() { tint(kWhite); }

 private:
  void setPower(Power power);
  void matchSpeedToPower();
  void tint(Color color);

  Sprite* arm_;
  Sprite* overlay_;
  Skeleton* fistEffect_;
  Power power_ = Power::None;
  float powerTime_ = 0;  // s left
  bool fistReady_ = true;
};

}  // namespace mv::puncher

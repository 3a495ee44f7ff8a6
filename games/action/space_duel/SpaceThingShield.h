// A shield in the middle ground. It soaks up the other side's bullets until it is worn out.
#pragma once

#include "engine/nodes/Sprite.h"
#include "games/action/space_duel/SpaceThingBullet.h"

namespace mv::space_duel {

class SpaceThingShield : public Sprite {
 public:
  explicit SpaceThingShield(HeroType type);

  HeroType getShieldType() const { return shieldType_; }
  void setShieldType(HeroType type) { shieldType_ = type; }
  int getShieldLife() const { return shieldLife_; }
  void setShieldLife(int life) { shieldLife_ = life; }
  // The bullet is spent, and the shield goes too once its life is below 0.
  void absorb(SpaceThingBullet& bullet);

 private:
  void setCollisionTex();

  HeroType shieldType_;
  Sprite* hitMark_;
  int shieldLife_ = 5;
};

}  // namespace mv::space_duel

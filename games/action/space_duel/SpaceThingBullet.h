// A shot of either side. It flies one window's height and is gone.
#pragma once

#include "engine/nodes/Sprite.h"
#include "games/action/space_duel/SpaceThingHero.h"

namespace mv::space_duel {

class SpaceThingBullet : public Sprite {
 public:
  // On its way from the shooter's muzzle.
  explicit SpaceThingBullet(const SpaceThingHero& shooter);

  HeroType getBulletType() const { return bulletType_; }
  void setBulletType(HeroType type) { bulletType_ = type; }
  int getBulletPower() const { return bulletPower_; }
  void setBulletPower(int power) { bulletPower_ = power; }

  // Leaves a splash in its side's colour.
  void explode();

 private:
  HeroType bulletType_;
  int bulletPower_ = 1;  // a hit is a hit, whatever this says
};

}  // namespace mv::space_duel

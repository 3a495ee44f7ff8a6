/*
 * Launches a shot from the shooter's muzzle, with its picture, direction and splash colour all
 * taken from the shooter's side. The flight ends by itself after 0.7 s unless explode removes the
 * bullet first.
 */
#include "games/action/space_duel/SpaceThingBullet.h"

#include "shell/play/Kit.h"

namespace mv::space_duel {
namespace {

constexpr Vec2 kMuzzle{10, 130};  // of a ship that faces right and shoots up
constexpr float kFlightSeconds = 0.7f;
constexpr Color kPlayerSplash{3, 196, 0};
constexpr Color kEnemySplash{255, 63, 94};
constexpr int kSplashZ = 10;

Particles* buttetBombEffect(Color color) {
  Particles* splash = make<Particles>("image/SpaceThing/SpaceThing_zhuangji.plist", color);
  splash->removeWhenFinished();
  return splash;
}

}  // namespace

SpaceThingBullet::SpaceThingBullet(const SpaceThingHero& shooter) : bulletType_(shooter.getHeroType()) {
  const float forward = forwardOf(bulletType_);
  setPicture(themed("image/SpaceThing/theme_%s/") +
             format("SpaceThing_bullet_%d.png", static_cast<int>(bulletType_)));
  setFlippedY(forward < 0);
  // The muzzle is mirrored with the ship: a player at (300, 200) who faces left fires from (290,
  // 330).
  setPosition(shooter.position() + Vec2(shooter.scaleX() > 0 ? kMuzzle.x : -kMuzzle.x, forward * kMuzzle.y));
  run(sequence(moveBy(kFlightSeconds, {0, forward * windowHeight()}), removeSelf()));
}

void SpaceThingBullet::explode() {
  Particles* splash = buttetBombEffect(bulletType_ == HeroType::Player ? kPlayerSplash : kEnemySplash);
  // The splash hangs on the bullet's parent, because it must outlast the bullet. It has to be
  // added before the removal, while the parent can still be reached.
  parent()->addChildAt(splash, position(), kSplashZ)->setScaleY(-forwardOf(bulletType_));
  removeFromParent();
}

}  // namespace mv::space_duel

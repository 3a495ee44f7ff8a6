/*
 * Shows a shield for one side and wears it down bullet by bullet, with a brief mark and a shake
 * for a hit.
 */
#include "games/action/space_duel/SpaceThingShield.h"

#include "shell/play/Kit.h"

namespace mv::space_duel {

SpaceThingShield::SpaceThingShield(HeroType type)
    : Sprite(themed("image/SpaceThing/theme_%s/SpaceThing_shield_1.png")),
      shieldType_(type),
      hitMark_(make<Sprite>(themed("image/SpaceThing/theme_%s/SpaceThing_shield_2.png"))) {
  addChildAt(hitMark_, size().centre())->setVisible(false);
  setScaleY(forwardOf(type));
}

void SpaceThingShield::absorb(SpaceThingBullet& bullet) {
  shieldLife_ -= bullet.getBulletPower();
  bullet.explode();
  setCollisionTex();
  // A hit during a shake does not start a second one on top.
  if (actionCount() == 0) run(Shake::create(0.1f, 5));
  // Life starts at 5 and must fall below 0, so bullets of power 1 need six hits.
  if (shieldLife_ < 0) removeFromParent();
}

void SpaceThingShield::setCollisionTex() {
  hitMark_->setVisible(true);
  hitMark_->run(sequence(delay(0.2f), hide()));
}

}  // namespace mv::space_duel

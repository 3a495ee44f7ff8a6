/*
 * Sends a random prop across the lane from right to left whenever its timer runs out, and answers
 * whether a given point lies on one. The shotgun and the lightning share one slot and the
 * watermelon has its own, so a watermelon can be in flight beside either. A hit on the shared slot
 * turns the prop into pellets or a bolt, which the caller then checks through the other queries.
 */
#include "games/action/space_duel/DuelProps.h"

#include "shell/play/Kit.h"

namespace mv::space_duel {
namespace {

constexpr float kCrossingSeconds = 4;
constexpr float kPelletSpread = 200;  // px to either side
constexpr float kPelletSeconds = 0.5f;
constexpr int kWeaponZ = 10;

// A slot is not cleared when its prop flies off or is hit, so the parent tells whether the prop is
// still in play. Without that test a spent prop could be set off again.
bool holds(const Node* node, Vec2 point) { return node && node->parent() && node->box().contains(point); }

Action crossingOf(const Node& prop) { return moveBy(kCrossingSeconds, {-windowWidth() - prop.width(), 0}); }

}  // namespace

void DuelProps::step() {
  propTimer_ -= kStepSeconds;
  if (propTimer_ < 0) createGrops();
}

void DuelProps::createGrops() {
  const auto kind = static_cast<Kind>(randomInt(kShotgun, kWatermelon));
  // The draw gives 5 to 10 s, longer than the 4 s that a crossing takes.
  propTimer_ = randomInt(50, 100) / 10.f;
  switch (kind) {
    case kShotgun: return sendAcross(prop_, "image/SpaceThing/SpaceThing_Shotgun.png", kind);
    case kLightning: return sendAcross(prop_, "image/SpaceThing/SpaceThing_Flash.png", kind);
    case kWatermelon: return createWatermelon();
  }
}

void DuelProps::createWatermelon() { sendAcross(watermelon_, kWatermelonPicture, kWatermelon); }

void DuelProps::sendAcross(Ref<Sprite>& slot, const char* picture, Kind kind) {
  if (slot) slot->removeFromParent();
  slot = layer_.addChild(make<Sprite>(picture), 0, kind);
  slot->setPosition({windowWidth() + slot->width(), laneY_});
  slot->run(sequence(crossingOf(*slot), removeSelf()));
}

bool DuelProps::trigger(Vec2 point, HeroType side) {
  if (!holds(prop_, point)) return false;
  sounds().playEffect("music/Dual/Dual_shotgun.mp3");
  // The watermelon never enters this slot, so whatever is not a shotgun is lightning.
  if (prop_->tag() == kShotgun) {
    createPropBullet(side, prop_->position());
  } else {
    createPropLightning(side, prop_->position());
  }
  prop_->removeFromParent();
  return true;
}

Sprite* DuelProps::watermelonAt(Vec2 point) const {
  if (!holds(watermelon_, point)) return nullptr;
  return watermelon_;
}

bool DuelProps::lightningStrikes(Vec2 point) const { return holds(lightning_, point); }

void DuelProps::createPropBullet(HeroType side, Vec2 point) {
  for (float across : {-kPelletSpread, 0.f, kPelletSpread}) {
    Sprite* pellet = make<Sprite>(themed("image/universal/theme_%s/universal_Bullet_1.png"));
    propBullets_.add(layer_.addChildAt(pellet, point, kWeaponZ));
    // In 0.5 s the three pellets fan out to 200 px left, straight on and 200 px right, each
    // covering half the window's height towards the foe.
    pellet->run(
        sequence(moveBy(kPelletSeconds, {across, forwardOf(side) * windowHeight() / 2}), removeSelf()));
  }
}

void DuelProps::createPropLightning(HeroType side, Vec2 point) {
  if (lightning_) lightning_->removeFromParent();
  lightning_ = layer_.addChildAt(effects().playOnce(kLightningSkeleton), point, kWeaponZ);
  lightning_->setScaleY(forwardOf(side));
  // Uses the prop's own crossing, so the bolt drifts on at the speed the prop had.
  lightning_->run(crossingOf(*prop_));
}

}  // namespace mv::space_duel

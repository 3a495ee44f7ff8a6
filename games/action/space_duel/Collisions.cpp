// What bullets, pellets and lightning do to shields, floors, props and ships.
#include "games/action/space_duel/SpaceThingGame.h"
#include "shell/play/Kit.h"

namespace mv::space_duel {
namespace {

constexpr float kHitDistance = 40;  // px
constexpr Color kShotDown{255, 56, 0};

bool hits(const Node& shot, const SpaceThingHero& ship) {
  // A ship that is already down cannot be hit again.
  return !ship.isDown() && shot.position().distanceTo(ship.position()) <= kHitDistance;
}

Particles* heroDeathEffect() {
  Particles* debris = make<Particles>("image/SpaceThing/SpaceThing_siwang.plist", Color{243, 40, 0});
  debris->removeWhenFinished();
  return debris;
}

}  // namespace

void SpaceThingGame::buttleCollion() {
  // Shields have their turn before the floors and props do. The two sides then go through the same
  // steps with their roles swapped.
  soakUp(enemy_, player_);
  soakUp(player_, enemy_);
  landFirstBullet(player_, enemy_);
  landFirstBullet(enemy_, player_);
  breakShieldWithPellet();
}

void SpaceThingGame::soakUp(const Side& defender, const Side& attacker) {
  for (SpaceThingShield* shield : defender.shields.all()) {
    for (SpaceThingBullet* bullet : attacker.bullets.all()) {
      // The parent is checked again for each bullet, because a shield that has left the scene
      // during this loop must not absorb any more.
      if (shield->parent() && shield->box().contains(bullet->position())) shield->absorb(*bullet);
    }
  }
}

// A bullet ends in the far floor, but flies on through a prop or a watermelon.
void SpaceThingGame::landFirstBullet(const Side& attacker, const Side& defender) {
  for (SpaceThingBullet* bullet : attacker.bullets.all()) {
    const Vec2 point = bullet->position();
    // The return limits each attacker to one landing in a step. The floor is asked first, so a
    // bullet inside it triggers no prop behind it.
    if (defender.floor->box().contains(point)) return bullet->explode();
    if (props_.trigger(point, attacker.type)) return;
    // Enemy bullets pass through a watermelon and leave it for the player.
    if (Sprite* watermelon = props_.watermelonAt(point); watermelon && attacker.type == HeroType::Player) {
      collectWatermelon(watermelon->position());
      return watermelon->removeFromParent();
    }
  }
}

void SpaceThingGame::breakShieldWithPellet() {
  for (Sprite* pellet : props_.pellets()) {
    const auto holdsIt = [pellet](const Node& shield) { return shield.box().contains(pellet->position()); };
    for (const Side* side : {&player_, &enemy_}) {
      // One pellet breaks one shield, and both vanish. The method has to end here, as the pellet
      // is no longer in the scene to be tested against the other side; the player's shields are
      // looked at first.
      if (SpaceThingShield* shield = side->shields.first(holdsIt)) {
        pellet->removeFromParent();
        return shield->removeFromParent();
      }
    }
  }
}

void SpaceThingGame::heroCollision() {
  for (const auto& [target, attacker] : {std::pair{&player_, &enemy_}, std::pair{&enemy_, &player_}}) {
    // Bound to the ship of the side under fire, so a side's own bullets do not count against it.
    const auto hitsIt = [ship = target->ship](const Node& bullet) { return hits(bullet, *ship); };
    if (attacker->bullets.first(hitsIt)) destroy(*target, effects().npcHeadDeath(kShotDown));
  }
  for (Side* side : {&player_, &enemy_}) {
    // Asked again because a bullet may have brought this ship down just above, and destroy() would
    // otherwise run twice for it.
    if (!side->ship->isDown() && props_.lightningStrikes(side->ship->position())) {
      destroy(*side, heroDeathEffect());
    }
  }
  for (Sprite* pellet : props_.pellets()) {
    for (Side* side : {&player_, &enemy_}) {
      // Pellets belong to neither side and can bring down either ship. The first hit ends the
      // search.
      if (hits(*pellet, *side->ship)) return destroy(*side, heroDeathEffect());
    }
  }
}

void SpaceThingGame::destroy(Side& side, Node* effect) {
  // The effect is placed while the ship is still where it was hit, and its vertical scale follows
  // the side's forward direction.
  addChildAt(effect, side.ship->position())->setScaleY(forwardOf(side.type));
  side.ship->goDown();
  // The player's loss ends the run, and the enemy's leads on to the next level.
  side.type == HeroType::Player ? gameOver() : nextLevel();
}

}  // namespace mv::space_duel

/*
 * Puts short effects on nodes that the caller supplies, and keeps nothing between calls.
 */
#include "shell/play/Feedback.h"

#include "core/effects/EffectManager.h"
#include "core/util/Shake.h"
#include "engine/action/Actions.h"

namespace mv {

Particles* addParticles(Node& parent, std::string_view file, Vec2 position, int z) {
  Particles* particles = parent.addChildAt(make<Particles>(file), position, z);
  particles->removeWhenFinished();
  return particles;
}

void shakeLayer(Node& layer, float seconds, Vec2 strength) {
  // The last step sets the position to zero, whatever it was before, so this suits only a layer
  // that rests at the origin.
  layer.run(sequence(Shake::createWithStrength(seconds, strength.x, strength.y),
                     call([&layer] { layer.setPosition({}); })));
}

void showRevival(Node& hero, Vec2 glowPosition, float glowScale) {
  hero.addChildAt(effects().reviveArm(glowScale), glowPosition);
  hero.run(blink(0.5f, 3));
}

}  // namespace mv

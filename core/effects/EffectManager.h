// Builds the effects that games and screens share. Each is playing; the caller places it and adds it.
#pragma once

#include "engine/base/Singleton.h"
#include "engine/nodes/Sprite.h"
#include "engine/skeleton/Skeleton.h"

namespace mv {

class EffectManager : public Singleton<EffectManager> {
 public:
  EffectManager() { loadEffect(); }

  // These remove themselves when they have played.
  Skeleton* hitEffect();      // the stars of a crash
  Skeleton* eatCoinEffect();  // the glow of a pick-up
  Skeleton* reviveArm(float scale);
  Skeleton* npcHeadDeath(Color color);
  Skeleton* headDeath();  // in the theme's colour
  // The same for any registered animation.
  Skeleton* playOnce(const std::string& name, int movement = 0);

  Skeleton* createSun();  // or the moon, in a night theme
  // The hero. He idles for ever if `repeat`, and otherwise leaves after one movement.
  Skeleton* createPlayer(bool repeat);
  Sprite* createCoin();

 private:
  static void loadEffect();
};

inline EffectManager& effects() { return *EffectManager::getInstance(); }

}  // namespace mv

/*
 * Loads the animations that the games share and makes ready-playing nodes from them. `loadEffect`
 * has to come first, because the nodes ask for a skeleton by its bare name, the last part of a
 * path in the table. Each node is returned without a parent, and the caller adds it to the scene.
 * Effects made by `playOnce` remove themselves at the end, while the sun, the coin and a repeating
 * player stay until someone removes them.
 */
#include "core/effects/EffectManager.h"

#include "core/data/Look.h"
#include "engine/action/Actions.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/particles/Particles.h"

namespace mv {
namespace {

struct SharedAnimation {
  const char* path;  // without its ending
  // With 2, the sheets numbered 0 and 1 are added, each as a .png and a .plist. With 0 only the
  // .ExportJson file is.
  int sheetsLoadedAhead;
};

constexpr SharedAnimation kSharedAnimations[] = {
    {"image/universal/universal_zhuangji/universal_zhuangji", 1},
    {"image/universal/universal_xingxing", 0},
    {"image/universal/universal_taiyang", 0},
    {"image/universal/universal_yueliang", 0},
    {"image/universal/StickHero_faguang", 0},
    {"image/universal/zhujue_daiji/zhujue_daiji", 0},
    {"image/universal/universal_fuhuoguang/universal_fuhuoguang", 1},
    {"image/universal/universal_jifen", 1},
    {"image/universal/universal_tou_siwang", 1},
    {"image/universal/npc_siwang/npc_siwang", 2},
    {"image/DuckShakeOff/dayazi_tou/dayazi_tou", 1},
};

constexpr Color kReviveGold{255, 234, 0};
constexpr char kHero[] = "zhujue_daiji";
constexpr int kHeroMovements = 4;

constexpr int kCoinCells = 10;
constexpr int kCoinCellSide = 90;  // px
constexpr float kCoinCellSeconds = 0.05f;

// The cells lie side by side in one row, so cell 3 starts at x = 270.
Rect coinCell(int index) { return {index * kCoinCellSide, 0, kCoinCellSide, kCoinCellSide}; }

Skeleton* playing(const std::string& name, int movement = 0) {
  Skeleton* skeleton = make<Skeleton>(name);
  skeleton->play(movement);
  return skeleton;
}

Skeleton* tinted(Skeleton* skeleton, Color color) {
  skeleton->setColor(color);
  return skeleton;
}

}  // namespace

void EffectManager::loadEffect() {
  for (const auto& [path, sheets] : kSharedAnimations) {
    const std::string file = format("%s.ExportJson", path);
    skeletons().add(file);
    for (int sheet = 0; sheet < sheets; ++sheet) {
      skeletons().add(format("%s%d.png", path, sheet), format("%s%d.plist", path, sheet), file);
    }
  }
}

Skeleton* EffectManager::playOnce(const std::string& name, int movement) {
  Skeleton* effect = playing(name, movement);
  // The effect owns this callback, so the plain pointer is valid whenever it runs. A caller that
  // keeps the returned pointer must not use it after the animation has ended, unless it holds a
  // reference of its own.
  effect->onComplete([effect](const std::string&) { effect->removeFromParent(); });
  return effect;
}

Skeleton* EffectManager::hitEffect() { return playOnce("universal_zhuangji"); }

Skeleton* EffectManager::eatCoinEffect() { return playOnce("StickHero_faguang"); }

Skeleton* EffectManager::reviveArm(float scale) {
  Skeleton* glow = tinted(playOnce("universal_fuhuoguang"), kReviveGold);
  glow->setScale(scale);
  // As a child of the glow, the particles are scaled with it and leave the scene with it, even if
  // they have not finished by then.
  glow->addChild(make<Particles>("image/universal/universal_fuhuo.plist"), 1)->removeWhenFinished();
  return glow;
}

Skeleton* EffectManager::npcHeadDeath(Color color) { return tinted(playOnce("npc_siwang"), color); }

Skeleton* EffectManager::headDeath() {
  // The colour is read once, so a later change of theme does not reach an effect that is already
  // playing.
  return tinted(playOnce("universal_tou_siwang"), currentTheme().headDeathColor);
}

Skeleton* EffectManager::createSun() {
  return playing(currentTheme().night ? "universal_yueliang" : "universal_taiyang");
}

Skeleton* EffectManager::createPlayer(bool repeat) {
  if (!repeat) return playOnce(kHero);
  Skeleton* hero = playing(kHero);
  // Movement 0 plays first. After that each end draws the next from 0 to 3, and the same one may
  // come twice in a row.
  hero->onComplete([hero](const std::string&) { hero->play(randomInt(0, kHeroMovements - 1)); });
  return hero;
}

Sprite* EffectManager::createCoin() {
  Sprite* coin = make<Sprite>("image/universal/universal_jinbi_dh.png", coinCell(0));
  const auto showCell = [coin](float progress) {
    // A progress of 0.37 shows cell 3. At exactly 1 the product is 10, beyond the last cell, and
    // the remainder turns it into cell 0, with which the next round begins.
    coin->setTextureRect(coinCell(static_cast<int>(progress * kCoinCells) % kCoinCells));
  };
  // One round takes 10 x 0.05 = 0.5 s. The coin runs the action itself, so the pointer in
  // `showCell` stays valid as long as it is used.
  coin->run(forever(tween(kCoinCells * kCoinCellSeconds, [showCell](Node&) { return Tween{showCell}; })));
  return coin;
}

}  // namespace mv

// The part of GameDataManager that loads pictures ahead of need, and lets go of unused ones.
#include "core/data/GameDataManager.h"
#include "core/events/QMEventHelper.h"
#include "engine/base/Format.h"
#include "engine/base/Heap.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonLibrary.h"
#include "engine/skeleton/SpriteFrames.h"

namespace mv {
namespace {

constexpr char kHero[] = "theme/effect/zhujue_daiji_da/zhujue_daiji_da";
constexpr int kLastHeroSheet = 18;

// `heroSheet(3, "png")` is the hero's path followed by "3.png".
std::string heroSheet(int index, const char* ending) { return format("%s%d.%s", kHero, index, ending); }

}  // namespace

void GameDataManager::loadRoleAni() {
  // Raises `heroLoad_`, so that a sheet still on its way from an earlier load no longer matches
  // and ends that chain.
  stopLoadRoleAni();
  loadHeroSheet(0);
}

void GameDataManager::loadHeroSheet(int index) {
  // `load` holds the counter as it stood at the request, to be compared with its value on arrival.
  textures().loadInBackground(heroSheet(index, "png"), [this, index, load = heroLoad_](Texture*) {
    if (load == heroLoad_) onRoleAniTextureLoaded(index);
  });
}

void GameDataManager::onRoleAniTextureLoaded(int index) {
  // The sheets come one after the other, since each asks for the next. The event is raised after
  // the skeleton is added, so its listeners can rely on it.
  if (index < kLastHeroSheet) {
    spriteFrames().add(heroSheet(index, "plist"), heroSheet(index, "png"));
    loadHeroSheet(index + 1);
  } else {
    skeletons().add(format("%s.ExportJson", kHero));
    eventHub().dispatchQMEvent(events::kHeroLoaded);
  }
}

void GameDataManager::clearCache() {
  skeletons().purgeUnused();
  textures().purgeUnused();
  giveBackFreedMemory();
}

}  // namespace mv

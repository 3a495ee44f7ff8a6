// The part of GameDataManager that starts a game by its key.
#include <algorithm>

#include "core/audio/MusicManager.h"
#include "core/bridge/BridgeAd.h"
#include "core/data/GameDataManager.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Stage.h"

namespace mv {

// The key is taken by value because `playAgain` passes `gameKey_` itself, which is assigned here.
bool GameDataManager::changeScene(std::string key, int selectionPage) {
  // Set before `create` runs, so a scene that asks for the current game while it is being built
  // gets the new one.
  gameKey_ = std::move(key);
  selectionPage_ = selectionPage;
  const auto row = std::ranges::find(gameScenes_, gameKey_, &GameScene::key);
  Scene* scene = row == gameScenes_.end() ? nullptr : row->create();

  addPlayNum();
  BridgeAd::sendEvent("Play_" + gameKey_);
  audio().stopAllEffects();
  if (!scene) return false;

  BridgeAd::showAds();
  stage().showScene(scene);
  sounds().playGameMusic();
  return true;
}

}  // namespace mv

/*
 * Brings the game up and puts it to sleep and wakes it with the app. startUp first connects the
 * device's news, then fits the design size to the frame, then hands the shared game data its scene
 * table and picture factory, and shows the home scene last. The two background methods undo each
 * other step by step.
 */
#include "app/GameApplication.h"

#include "app/GameTable.h"
#include "core/audio/MusicManager.h"
#include "core/bridge/BridgeAd.h"
#include "core/data/GameDataManager.h"
#include "core/data/Look.h"
#include "core/effects/EffectManager.h"
#include "core/events/GlobalSchedule.h"
#include "core/social/FBManager.h"
#include "engine/audio/Audio.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Stage.h"
#include "shell/home/GameHomeScene.h"
#include "shell/share/ScreenLayer.h"

namespace mv {
namespace {

struct Screen {
  float leastRatio;  // height to width
  Size designSize;
  ScreenType type;
};

constexpr Screen kScreens[] = {
    {1.6f, {640, 1136}, ScreenType::Tall},
    {1.5f, {640, 960}, ScreenType::Short},
    {0, {768, 1024}, ScreenType::Tablet},
};

// Takes the first row whose ratio the frame reaches, so the rows must run from the tallest down,
// and the last one's 0 catches whatever is left. A 640 x 1136 frame has 1.775 and is Tall, 640 x
// 960 has 1.5 and is Short, 768 x 1024 has 1.33 and is Tablet.
void chooseScreen(Size frame) {
  for (const Screen& screen : kScreens) {
    if (frame.height / frame.width >= screen.leastRatio) {
      stage().setDesignSize(screen.designSize);
      gameData().setScreenType(screen.type);
      Layout::setScreenSuffix(screenSuffix());
      return;
    }
  }
}

}  // namespace

bool GameApplication::startUp() {
  GlobalSchedule::getInstance()->start();
  BridgeAd::listenToDevice();
  chooseScreen(stage().frameSize());

  gameData().setGameScenes(gameTable());
  gameData().setSharePictureFactory(
      [](const std::string& title, const std::string& score) { return make<ScreenLayer>(title, score); });
  gameData().resetOnlineGiftsOnNewDay();
  // Called for its constructor, which applies the stored switches to the volumes before the first
  // scene can play a sound.
  MusicManager::getInstance();
  EffectManager::getInstance();
  FBManager::getInstance();
  gameData().tryPushLocalMessage();

  // Comes last, so that the screen type, the scene table and the managers are in place when the
  // scene is built.
  stage().showScene(GameHomeScene::createScene());
  return true;
}

void GameApplication::enterBackground() {
  stage().setSuspended(true);
  audio().pauseMusic();
  audio().pauseAllEffects();
}

void GameApplication::enterForeground() {
  stage().setSuspended(false);
  audio().resumeMusic();
  audio().resumeAllEffects();
}

}  // namespace mv

/*
 * Asks the target screen for its scene at each call and hands that to the stage; nothing is kept
 * here.
 */
#include "shell/play/Destinations.h"

#include "core/data/GameDataManager.h"
#include "engine/scene/Stage.h"
#include "shell/home/GameHomeScene.h"
#include "shell/selection/SelectGameLayer.h"

namespace mv {

void goHome() { stage().showScene(GameHomeScene::createScene()); }

void goToSelection() { stage().showScene(SelectGameLayer::createScene(gameData().selectionPage())); }

}  // namespace mv

#include "shell/play/Destinations.h"

#include "core/data/GameDataManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "shell/home/GameHomeScene.h"
#include "shell/selection/SelectGameLayer.h"

namespace mv {
namespace {

Node* notBuiltYet(const std::string& screen) {
  reportProblem("no such screen yet: " + screen);
  return nullptr;
}

}  // namespace

void goHome() { stage().showScene(GameHomeScene::createScene()); }

void goToSelection() { stage().showScene(SelectGameLayer::createScene(gameData().selectionPage())); }

Node* makeTreasureChest(int, Vec2, std::function<void()>) { return notBuiltYet("treasure chest"); }

Node* makeVideoReward() { return notBuiltYet("video reward"); }

Node* makeGameRanking() { return notBuiltYet("game ranking"); }

Node* makeSocialLogin() { return notBuiltYet("social login"); }

}  // namespace mv

#include "shell/play/Destinations.h"

#include "core/data/GameDataManager.h"
#include "core/social/FBManager.h"
#include "engine/scene/Stage.h"
#include "shell/gifts/LayerVideo.h"
#include "shell/gifts/TreasureChestLayer.h"
#include "shell/home/GameHomeScene.h"
#include "shell/selection/SelectGameLayer.h"
#include "shell/social/FBLoginLayer.h"
#include "shell/social/RankingPanel.h"

namespace mv {

void goHome() { stage().showScene(GameHomeScene::createScene()); }

void goToSelection() { stage().showScene(SelectGameLayer::createScene(gameData().selectionPage())); }

Node* makeTreasureChest(int watermelons, Vec2 position, std::function<void()> closed) {
  auto* chest = make<TreasureChestLayer>(watermelons, position, TreasureChestLayer::Kind::Plain);
  chest->setGameOverFunc(std::move(closed));
  return chest;
}

Node* makeVideoReward() { return make<LayerVideo>(nullptr, true); }

Node* makeGameRanking() { return make<FBRankLayer>(social().getFBRankData(gameData().gameKey())); }

Node* makeSocialLogin() { return make<FBLoginLayer>(); }

}  // namespace mv

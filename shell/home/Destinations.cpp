/*
 * Builds the places that the home screen leads to behind plain functions, so that a caller needs
 * none of their headers. The goTo functions switch the scene at once; the make functions return a
 * window that the caller still has to add to its own tree.
 */
#include "shell/home/Destinations.h"

#include "core/social/FBManager.h"
#include "engine/scene/Stage.h"
#include "shell/gifts/LayerLogin.h"
#include "shell/gifts/LayerMail.h"
#include "shell/gifts/TreasureChestLayer.h"
#include "shell/settings/LayerSetting.h"
#include "shell/social/FBLoginLayer.h"
#include "shell/social/RankingPanel.h"
#include "shell/themes/ThemeMain.h"

namespace mv::home {

void goToThemes() { stage().showScene(ThemeMain::createScene()); }

void goToSettings() { stage().showScene(LayerSetting::createScene()); }

Node* makeDailyGiftWindow() { return make<LayerLogin>(); }

Node* makeMailWindow() { return make<LayerMail>(); }

Node* makeSocialLogin() { return make<FBLoginLayer>(); }

Node* makeTotalRanking() { return make<FBBuddyLayer>(social().getFBBuddyData()); }

Node* makeChest(int watermelons, Vec2 counter, std::function<void()> done) {
  auto* chest = make<TreasureChestLayer>(watermelons, counter, TreasureChestLayer::Kind::WithCounter);
  // The chest credits the watermelons itself, so `done` must not add them again.
  chest->setGameOverFunc(std::move(done));
  return chest;
}

}  // namespace mv::home

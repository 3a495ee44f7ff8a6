#include "shell/home/Destinations.h"

#include "engine/scene/Stage.h"
#include "shell/settings/LayerSetting.h"
#include "shell/themes/ThemeMain.h"

namespace mv::home {

void goToThemes() { stage().showScene(ThemeMain::createScene()); }

void goToSettings() { stage().showScene(LayerSetting::createScene()); }

Node* makeDailyGiftWindow() { return nullptr; }

Node* makeMailWindow() { return nullptr; }

Node* makeSocialLogin() { return nullptr; }

Node* makeTotalRanking() { return nullptr; }

Node* makeChest(int /*watermelons*/, Vec2 /*counter*/, std::function<void()> /*done*/) { return nullptr; }

}  // namespace mv::home

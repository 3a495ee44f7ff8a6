#include "shell/home/Destinations.h"

namespace mv::home {

void goToThemes() {}

void goToSettings() {}

Node* makeDailyGiftWindow() { return nullptr; }

Node* makeMailWindow() { return nullptr; }

Node* makeSocialLogin() { return nullptr; }

Node* makeTotalRanking() { return nullptr; }

Node* makeChest(int /*watermelons*/, Vec2 /*counter*/, std::function<void()> /*done*/) { return nullptr; }

}  // namespace mv::home

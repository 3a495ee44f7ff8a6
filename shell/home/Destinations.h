// The screens and windows that the home screen leads to.
#pragma once

#include <functional>

#include "engine/base/Geometry.h"

namespace mv {
class Node;
}

namespace mv::home {

void goToThemes();
void goToSettings();

Node* makeDailyGiftWindow();
Node* makeMailWindow();
Node* makeSocialLogin();
// These two are laid out about their position. `counter` counts from there.
Node* makeTotalRanking();
Node* makeChest(int watermelons, Vec2 counter, std::function<void()> done);

}  // namespace mv::home

// Where the pause window and the result screen lead: the rest of the shell, seen from inside a game.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace mv {

void goHome();
void goToSelection();  // at the page that the game was started from

// Windows for the caller to add. The chest and the ranking are centred on their origin.
Node* makeTreasureChest(int watermelons, Vec2 position, std::function<void()> closed);
Node* makeVideoReward();
Node* makeGameRanking();
Node* makeSocialLogin();

}  // namespace mv

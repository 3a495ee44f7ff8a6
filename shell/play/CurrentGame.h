// What the configuration says about the game being played, with a fallback for one that has no record.
#pragma once

#include <string>

#include "core/config/ConfigRecords.h"

namespace mv {

const tagDataGameMode& currentGame();
std::string currentGameName();
// A score as this game shows it: whole, or scaled and with one decimal.
std::string scoreText(int score);
std::string scoreText(int score, float scale);  // the same for any game

}  // namespace mv

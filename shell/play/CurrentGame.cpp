/*
 * Looks the game's record up at each call and substitutes a default one for a missing record, so
 * callers need no null test.
 */
#include "shell/play/CurrentGame.h"

#include "core/data/GameDataManager.h"
#include "engine/base/Format.h"

namespace mv {

const tagDataGameMode& currentGame() {
  static const tagDataGameMode kUnlisted;
  const tagDataGameMode* record = gameData().gameMode();
  return record ? *record : kUnlisted;
}

std::string currentGameName() { return gameData().localized(currentGame().name); }

std::string scoreText(int score) { return scoreText(score, currentGame().scoreScale); }

std::string scoreText(int score, float scale) {
  // At a scale of 0.1 a score of 125 reads "12.5"; at 1 it reads "125".
  return scale == 1 ? std::to_string(score) : format("%.1f", static_cast<float>(score) * scale);
}

}  // namespace mv

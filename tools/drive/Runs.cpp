/*
 * Lists the games from the configuration, and brings one into play or sees its end by searching
 * the scene for the shell's layers.
 */
#include "tools/drive/Runs.h"

#include "core/config/DataConfig.h"
#include "shell/play/ResurrectionLayer.h"
#include "shell/result/GameOverLayer.h"
#include "shell/score_bar/CoinLayer.h"
#include "tools/drive/Harness.h"
#include "tools/drive/SceneSearch.h"

namespace mv {

std::vector<std::string> listedKeys() {
  std::vector<std::string> keys;
  for (const tagDataGameMode& game : config().games()) {
    if (game.key != kComingSoonKey) keys.push_back(game.key);
  }
  return keys;
}

void openGame(Harness& harness, const std::string& key) {
  harness.startGame(key);
  harness.step();
  // The step before this puts the new scene up; until then the search would go through the old
  // one.
  if (auto* bar = findInScene<CoinLayer>()) bar->closeHelpWin();
  for (int step = 0; step < kStepsPerSecond / 2; ++step) harness.step();
}

bool runIsOver() { return findInScene<ResurrectionLayer>() || findInScene<GameOverLayer>(); }

}  // namespace mv

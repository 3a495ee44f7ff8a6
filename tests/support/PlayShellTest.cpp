#include "tests/support/PlayShellTest.h"

#include "core/config/DataConfig.h"
#include "core/data/GameDataManager.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/ui/Button.h"
#include "shell/backdrop/CloudLayer.h"

namespace mv {

StandInGame::StandInGame(const ScoreBarOptions& options)
    : GameLayer({.continueFrom = kContinueFrom}), bar(&addScoreBar(options)) {
  addChild(CloudLayer::create({.floor = true, .hills = true}));
  const auto began = [this](const Touch&) {
    ++touches;
    // Goes up here and down when the touch ends, so a value above 0 means that a touch which began
    // has not been seen to end.
    ++fingersDown;
    bar->removeHelpButton();
    return true;
  };
  listen({.began = began, .ended = [this](const Touch&) { --fingersDown; }});
}

void StandInGame::finish(int score, RunState state) {
  setScore(score);
  showResultAs(state);
}

StandInGame& PlayShellTest::play(const ScoreBarOptions& bar) {
  scene();
  // The options are captured by value, because the scene may be made again after `bar`, which can
  // be a temporary, is gone.
  gameData().setGameScenes({{kKey, [bar] {
                               return PhysicsScene::holding(make<StandInGame>(bar), {0, -100});
                             }}});
  StandInGame* game = startGame<StandInGame>(kKey);
  seconds(0.6f);
  forgetLogs();
  return *game;
}

tagDataGameMode& PlayShellTest::listGame() {
  scene();
  auto& record = const_cast<tagDataGameMode&>(config().games().back());
  record = {.key = kKey, .name = {"替身", "Stand-in"}, .helpCount = 0};
  return record;
}

void PlayShellTest::setWatermelons(int count) {
  scene();
  gameData().player().watermelons = count;
}

Node* PlayShellTest::findText(TextId id) {
  scene();
  return findText(GameDataManager::textReplace(gameData().getLocaleText(id)));
}

Node* PlayShellTest::buttonOf(Node* window, int tag) {
  Node* newest = nullptr;
  for (Button* button : findAll<Button>(window)) {
    // The last match in the search's order wins, and a button with a hidden ancestor does not
    // count.
    if (button->tag() == tag && button->visibleWithAncestors()) newest = button;
  }
  // A null window gives null, whatever the search came up with.
  return window ? newest : nullptr;
}

}  // namespace mv

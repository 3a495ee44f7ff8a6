// A fixture for what surrounds every game, with the smallest game that has a score bar.
#pragma once

#include "core/config/ConfigRecords.h"
#include "shell/play/GameLayer.h"
#include "shell/score_bar/PausableGame.h"
#include "tests/support/AppTest.h"

namespace mv {

class StandInGame : public GameLayer, public PausableGame {
 public:
  static constexpr int kContinueFrom = 10;

  explicit StandInGame(const ScoreBarOptions& options);

  using GameLayer::continueOrFinish;
  using GameLayer::setScore;
  using GameLayer::showBanner;
  void finish(int score, RunState state);

  void pauseGame() override { ++pauses; }
  void resumeGame() override { ++resumes; }

  CoinLayer* bar;
  int touches = 0;
  int fingersDown = 0;
  int pauses = 0;
  int resumes = 0;
};

class PlayShellTest : public AppTest {
 protected:
  static constexpr char kKey[] = "StandIn";

  // Starts the game in a physics scene and waits for the opening transition.
  StandInGame& play(const ScoreBarOptions& bar = {});
  // Gives the game a record in the configuration, where it has none at first.
  tagDataGameMode& listGame();
  void setWatermelons(int count);

  Node* findText(TextId id);
  using AppTest::findText;
  // The button with that tag in the newest layout below `window` that has one.
  Node* buttonOf(Node* window, int tag);
};

}  // namespace mv

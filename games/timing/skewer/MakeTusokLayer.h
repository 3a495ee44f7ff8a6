// Skewer: food falls one piece at a time, and a tap thrusts the skewer at it. Dropped food ends the run,
// and so does a pricked bomb.
#pragma once

#include "games/timing/skewer/Skewer.h"
#include "games/timing/skewer/Tusok.h"
#include "shell/play/GameLayer.h"

namespace mv::skewer {

class MakeTusokLayer : public GameLayer {
 public:
  static Scene* createScene();
  MakeTusokLayer();

  void doShakeAction(float strength);

 private:
  void addBoard();
  void thrust();
  void addFood();
  void removeFood();

  void update(float dt) override;
  void catchFood();
  void explodeBomb();
  void missFood();

  void gameOver();
  void Resurrect();

  Skewer* skewer_ = nullptr;
  Tusok* food_ = nullptr;  // the one that is falling, if any
  bool over_ = false;
};

}  // namespace mv::skewer

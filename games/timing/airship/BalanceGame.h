// Airship: a bar sweeps to and fro, a tap cuts it, and its two parts drop into the airship's two pans.
#pragma once

#include "engine/nodes/Sprite.h"
#include "games/timing/airship/BalancePlayer.h"
#include "games/timing/airship/Cut.h"
#include "shell/play/GameLayer.h"

namespace mv::airship {

class BalanceGame : public GameLayer {
 public:
  static Scene* createScene();
  BalanceGame();

  // Back to the first speed and empty pans. This game offers no continue, so nothing calls it.
  void revive();
  void overCallfun() { showResult(); }

 private:
  void infoData();
  void loadEffect();
  void infoBg();
  void setBalanceAction();
  void update(float dt) override;

  void splitBox();
  void dropPiece(Side side, const Cut& cut);
  void land();
  void setBalancePos();

  void playerFall();
  void gameOver();

  Sprite* bar_ = nullptr;
  BalancePlayer* airship_ = nullptr;
  Ref<RunningAction> sweep_;
  float speedFactor_ = 1;
  float floorLine_ = 0;
  Weights pieces_{};          // of the cut whose parts are in the air
  bool balancedCut_ = false;  // the same cut; its extra point is not yet in the score
  bool over_ = false;
};

}  // namespace mv::airship

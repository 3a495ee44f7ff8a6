// Spiky Walls: a bird bounces from wall to wall, a tap lifts it, and each bounce brings new spikes ahead.
#pragma once

#include <functional>

#include "modes/bird/Ball54.h"
#include "modes/spiked_walls/SpikeWall.h"
#include "shell/play/GameLayer.h"

namespace mv::spiked_walls {

class ModeSpikes : public GameLayer {
 public:
  static Scene* createScene();
  ModeSpikes();

 private:
  void Wbody();
  void systemInit();
  void drawUi();
  void createBall();
  void addCoin();
  bool onTouchBegan();
  void onTouchMoved() {}
  void onTouchEnded() {}

  void update(float dt) override;
  void bounceOff(const SpikeWall& wall, const std::function<void()>& turnSpikes);
  // Slide a new set out of a wall, or the present set away.
  void gradeLeftArr(int count);
  void gradeRightArr(int count);
  void leftHide();
  void rightHide();
  void leftHideEnd(Sprite* spike);
  void rightHideEnd(Sprite* spike);
  void addSpark(const SpikeWall& wall);
  void rebound(float y);
  void thud();
  void ballCollision();
  void coinCollosion();

  void gameIsOver(Sprite* spike);
  void CameraShockBig(float strength);
  void GameOver();
  void popUpgameOver();
  void recoveryGame();

  Ball54* bird_ = nullptr;
  SpikeWall left_{*this, SpikeWall::Side::Left};
  SpikeWall right_{*this, SpikeWall::Side::Right};
  std::vector<Sprite*> fixedSpikes_;
  Sprite* pickUp_ = nullptr;
  int screenVariant_ = 0;  // 1 on the short screen, 2 on the tall one, 3 on the tablet
  int spikeCap_ = 0;       // the most spikes in one set
  int spikeCount_ = 3;     // of the next set
  int pickUpsTaken_ = 0;
  bool dead_ = false;  // until a revived bird has stopped blinking
};

}  // namespace mv::spiked_walls

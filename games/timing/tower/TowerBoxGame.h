// Tower: a box slides to and fro, a tap drops it, and whatever hangs over the box below is cut off.
#pragma once

#include "games/timing/tower/TowerBox.h"
#include "shell/play/GameLayer.h"

namespace mv::tower {

class TowerBoxGame : public GameLayer {
 public:
  static Scene* createScene();
  TowerBoxGame();

 private:
  enum class Side { Left, Right };

  void loadEffect();
  void infoBg();
  void addNewBox();

  void putBox();
  void cut(TowerBox& top, float overhang, Side side);
  void rewardPerfect(TowerBox& top);
  void miss(TowerBox& top);
  TowerBox* getAddBox(float width);
  std::string getBoxTexture();
  void musicPerfectAdd();
  static void perfectEffect(TowerBox& top);
  static void overlapEffect(TowerBox& top);

  void scrollTo(const TowerBox& top);
  void scheduleWaterMelon();
  void createWaterMelon();

  void gameOver();
  void revive();

  Node* tower_ = nullptr;
  std::vector<TowerBox*> boxes_;  // from the bottom; the sliding box is the last
  Sprite* watermelon_ = nullptr;
  float slideSpeed_ = 300;  // px/s
  int pictureToggle_ = 1;
  int perfectSoundIndex_ = 0;
  int perfectCombo_ = 0;
  bool lastPerfect_ = false;
  bool failed_ = false;
  bool melonScheduled_ = false;
};

}  // namespace mv::tower

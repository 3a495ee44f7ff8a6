// Fruit cut: swipe through thrown fruit against the clock, spare the bombs, and end on the pomegranate.
#pragma once

#include "modes/fruit_cut/BoxSplit.h"
#include "modes/fruit_cut/Freeze.h"
#include "modes/fruit_cut/Pomegranate.h"
#include "modes/fruit_cut/ScorePictures.h"
#include "modes/fruit_cut/Thrower.h"
#include "shell/play/GameLayer.h"

namespace mv {
class MotionStreak;
class Panel;
}  // namespace mv

namespace mv::fruit_cut {

class Mode64 : public GameLayer {
 public:
  static Scene* createScene();
  Mode64();

 private:
  void initBaseModeStruct();
  void Wbody();
  void gameStart();
  void startClock();
  void rushGameTime();
  void rushScore(int points);

  void update(float dt) override;
  void moveObjects(float dt);
  void moveHalves(float dt);
  void settleCombo(float dt);
  void thaw();

  void onTouchBegan(Vec2 point);
  void onTouchMoved(Vec2 point);
  void onTouchEnded();
  void cutFruit(Box64& fruit, bool critical);
  void releasePower(const Box64& fruit);
  void countCombo();
  void cutBomb(const Box64& bomb);
  void deletaAllBox();
  void deletaAllSplitBox();

  void startBonus();
  void GameOver();
  void overSceneShow();
  void cleanup() override;

  Thrower thrower_{*this};
  Freeze freeze_{*this};
  ScorePictures pictures_{*this};
  NodeList<BoxSplit> halves_;
  std::optional<Pomegranate> pomegranate_;  // from the end of the clock on
  MotionStreak* bladeTrail_ = nullptr;
  Sprite* flash_ = nullptr;
  Panel* touchCover_ = nullptr;
  Vec2 swipeAnchor_;
  int elapsed_ = -1;       // s; the clock's first tick shows the full time once more
  float comboWindow_ = 0;  // s
  int comboCount_ = 0;
  bool gameOver_ = false;
};

}  // namespace mv::fruit_cut

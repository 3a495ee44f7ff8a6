// Stick bridge: holding grows a stick, letting go topples it, and the hero walks over it to the next pillar
// or off its end.
#pragma once

#include <functional>

#include "modes/stick_bridge/Pillar.h"
#include "modes/stick_bridge/Span.h"
#include "modes/stick_bridge/Stick.h"
#include "modes/stick_bridge/Walker.h"
#include "shell/play/GameLayer.h"

namespace mv::stick_bridge {

class Mode41 : public GameLayer {
 public:
  static Scene* createScene();
  explicit Mode41(int startingScore);

 private:
  void InitializationSelfData();
  void Wbody();
  void addHills();
  void CreateBasicTiles();
  void CreateTiles();
  Pillar& addPillar(Pillar::Kind kind, float width, float x);
  // The next gap and pillar width, and between the two draws where the gap's watermelon goes.
  void drawSpan(const std::function<void()>& fruitRule);
  void placeOpeningFruit();
  void bringInFruit();
  std::optional<float> drawFruitX() const;
  void setGroundReadyTrue();
  void setCanTouchBegin();

  void onTouchBegan();
  void onTouchMoved() {}
  void flip();
  void onTouchEnded();
  void addScoreAni(float x);
  void perfect();
  void PerfectAni() {}

  void update(float) override { upData(); }
  void upData();
  void driftHill();
  float walk(float distance);
  void BallMoving();
  void ResetCamera();
  void scrollFruitAway();
  void refreshingFruit();
  void slideInNextPillar();
  void RemovePreGround();

  void BallMovingGameOver();
  void ballDown();
  void fall(float depthBelowWindow, void (Mode41::*ending)());
  void GameOver();
  void GameOver01();  // after a crash, which ends as a fall does
  void gameOver();
  void recoveryGame();

  Sprite* hill_ = nullptr;
  Walker* hero_ = nullptr;
  Stick* stick_ = nullptr;
  Sprite* fruit_ = nullptr;
  std::vector<Pillar*> pillars_;  // the hero's, the next, and during a scroll the one after
  Span span_;
  Vec2 savedHeroPosition_;
  int maxWidth_ = 0;  // of a pillar, px
  int minWidth_ = 0;
  int openingPillarsLeft_ = 0;
  bool groundReady_ = false;
  bool canTouch_ = true;  // otherwise a touch flips the hero
  bool growing_ = false;
  bool walking_ = false;
};

}  // namespace mv::stick_bridge

// Stick bridge: holding grows a stick, letting go topples it, and the hero walks over it to the next pillar
// or off its end.
#pragma once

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
  void Wbody();
  void addHills();
  void CreateBasicTiles();
  void CreateTiles();
  Pillar& addPillar(Pillar::Kind kind, float width, float x);
  void drawSpan();
  std::optional<float> drawFruitX() const;
  void setGroundReadyTrue();

  void onTouchBegan();
  void flip();
  void onTouchEnded();
  void addScoreAni(float x);
  void perfect();

  void update(float dt) override;
  void driftHill();
  float walk(float distance);
  void BallMoving();
  void ResetCamera();
  void scrollFruitAway();
  void refreshingFruit();
  void slideInNextPillar();
  void RemovePreGround();

  void BallMovingGameOver();
  void ballDown(float depthBelowWindow);
  void GameOver();
  void recoveryGame();

  Sprite* hill_ = nullptr;
  Walker* hero_ = nullptr;
  Stick* stick_ = nullptr;
  Sprite* fruit_ = nullptr;
  std::vector<Pillar*> pillars_;  // the hero's, the next, and during a scroll the one after
  Span span_;
  Vec2 savedHeroPosition_;
  int openingPillarsLeft_ = 3;
  bool groundReady_ = false;
  bool canTouch_ = true;  // otherwise a touch flips the hero
  bool growing_ = false;
  bool walking_ = false;
};

}  // namespace mv::stick_bridge

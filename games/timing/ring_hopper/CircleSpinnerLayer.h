// Wheel Hop: the player rides the rim of a spinning wheel, and a tap flings him straight out, to be caught
// by a wheel higher up.
#pragma once

#include "games/timing/ring_hopper/Course.h"
#include "shell/play/GameLayer.h"

namespace mv::ring_hopper {

class CircleSpinnerLayer : public GameLayer {
 public:
  static Scene* createScene();
  CircleSpinnerLayer();

 protected:
  // After the drop off a wheel, and after the other deaths.
  virtual void gameOver();
  virtual void delayGameOver(float /*unused*/ = 0);
  virtual void shakeScene(float strength);

 private:
  Sprite* addWall(float side);
  void addPlayer();
  void movePlayer(Vec2 position);
  void putOnRim(const Node& ring);

  void tapped();
  void launch();

  void update(float dt) override;
  void orbit();
  void fly();
  void bounceOffWalls();
  bool isOutOfWindow() const;
  void land(CircleSpinnerRole& ring);
  void clingToCurrentRing();

  void halt();
  void dropOff();
  void leaveWindow();
  void crash(const char* sound);
  void endRun(bool offerContinue);
  void popUpgameOver() { showResult(); }
  void recoveryGame();

  Course* world_ = nullptr;
  Sprite* player_ = nullptr;
  Node* trail_ = nullptr;
  Sprite* leftWall_ = nullptr;
  Sprite* rightWall_ = nullptr;
  CircleSpinnerRole* currentRing_ = nullptr;  // the last one landed on; none during the first flight
  Vec2 velocity_;                             // px a step
  float angle_;                               // on the rim, in degrees clockwise from the top
  float turnTotal_ = 0;                       // degrees since the landing
  float orbitWorldY_ = 0;                     // where a continue scrolls back to
  int reviveCounter_ = 0;                     // points towards the next continue
  bool orbiting_ = false;
  bool flying_ = false;
  bool walls_ = false;
  bool resumeOnTap_ = false;
  bool continueOffered_ = false;  // after dropping off a wheel, which earns only one
};

}  // namespace mv::ring_hopper

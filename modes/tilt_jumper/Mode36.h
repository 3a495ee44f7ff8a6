// Tilt jumper: the hero bounces up an endless column of platforms by himself, and a tilt steers him.
#pragma once

#include "modes/tilt_jumper/Jumper.h"
#include "modes/tilt_jumper/World.h"
#include "shell/play/GameLayer.h"

namespace mv::tilt_jumper {

class Mode36 : public GameLayer {
 public:
  static Scene* createScene();
  Mode36();

 private:
  void Wbody();
  bool onTouchBegan();
  void onTouchMoved() {}
  void onTouchEnded() {}
  void gameAutoStart();
  void scheduleJump();
  void scheduleAutoMoved();

  void jump();
  void AutoMoved();
  void meet(Item& item);
  void meet(Platform& platform);
  void bounce(float speed);
  void takeOff(Item& item, Jumper::Gear gear, float speed);
  void restartOverFly();
  void takeStar(Vec2 place);

  bool hasFallenOut() const;
  void die();
  void GameOver();
  void funcOK();

  World* world_ = nullptr;
  Jumper* body_ = nullptr;
  Skeleton* idle_ = nullptr;  // stands in for the body until the first touch
  bool risingFromContinue_ = false;
};

}  // namespace mv::tilt_jumper

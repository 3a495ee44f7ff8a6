// Javelin: pump the gauge for speed on the run-up, then hold for the angle and let go before the line.
#pragma once

#include "engine/nodes/Sprite.h"
#include "shell/play/GameLayer.h"

namespace mv::javelin {

class Athlete;
class Field;
class SpeedGauge;
class Thorw2RioRole;
class Wind;

class Thorw2RioLayer : public GameLayer {
 public:
  static Scene* createScene();
  Thorw2RioLayer();

  void shakeScene(float strength);
  static void removeSprite(Node& node) { node.removeFromParent(); }

 private:
  // In the order in which they come.
  enum class Phase { Waiting, Running, Approaching, AtLine, Aiming, Flying, Over };

  void addWorld();
  void addDials();
  void addFinger();
  void addWind();
  void addBackdrop();

  void press();
  void letGo();

  void upDataTime();
  void update(float dt) override;
  void pump();
  void advance();
  void checkThrowArea();
  void endRunUp();
  void aim();

  void throwJavelin();
  void fly(float dt);
  void land();
  void payOut();
  void foul();
  void gameOverIn(float seconds);

  Field* world_ = nullptr;
  Athlete* athlete_ = nullptr;
  Thorw2RioRole* javelin_ = nullptr;
  Sprite* distanceMarker_ = nullptr;
  Label* distanceLabel_ = nullptr;
  SpeedGauge* speedBowl_ = nullptr;
  Sprite* speedBadge_ = nullptr;
  Label* speedLabel_ = nullptr;
  Sprite* angleDial_ = nullptr;
  Sprite* angleNeedle_ = nullptr;
  Sprite* finger_ = nullptr;
  Label* prompt_ = nullptr;
  Wind* wind_ = nullptr;

  Phase phase_ = Phase::Waiting;
  bool holding_ = false;
  float speed_;
  float throwAngle_ = 0;  // degrees
  float metres_ = 0;
};

}  // namespace mv::javelin

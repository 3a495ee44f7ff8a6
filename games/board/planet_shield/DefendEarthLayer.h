// Melon Guard: meteors fly at a planet, and a finger held on the left or right swings a shield round it.
#pragma once

#include "games/board/planet_shield/Meteor.h"
#include "games/board/planet_shield/Shield.h"
#include "games/board/planet_shield/WaveSlope.h"
#include "shell/play/GameLayer.h"

namespace mv::planet_shield {

class DefendEarthLayer : public GameLayer {
 public:
  static Scene* createScene();
  DefendEarthLayer();

 private:
  enum class Turning { CounterClockwise = -1, Still, Clockwise };

  bool onTouchBegan(const Touch& touch);
  void onTouchMoved(const Touch&) {}  // a finger that slides keeps its side
  void onTouchEnded();

  void startMeteors();
  void addCollision();
  void update(float dt) override;
  void checkCollision();
  void hitPlanet(Meteor& meteor);
  void hitShield(Meteor& meteor);
  void setPlanetHits(int hits);

  void gameOver();
  void Resurrect();
  void addGameOverLayer();

  // These three are gone once the planet has burst.
  WaveSlope* planet_ = nullptr;
  Sprite* planetRim_ = nullptr;
  Shield* shield_ = nullptr;

  NodeList<Meteor> meteors_;
  Turning turning_ = Turning::Still;
  int fingersDown_ = 0;
  int planetHits_ = 0;
};

}  // namespace mv::planet_shield

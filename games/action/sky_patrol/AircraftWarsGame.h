// Sky Patrol: drag a plane that fires by itself, shoot the birds down, and let none of them touch it.
#pragma once

#include "games/action/sky_patrol/Aircraft.h"
#include "games/action/sky_patrol/Plane.h"
#include "games/action/sky_patrol/Prop.h"
#include "shell/backdrop/LayeredClouds.h"
#include "shell/play/GameLayer.h"
#include "shell/play/NodeList.h"
#include "shell/score_bar/PausableGame.h"

namespace mv::sky_patrol {

class AircraftWarsGame : public GameLayer, public PausableGame {
 public:
  static Scene* createScene();
  AircraftWarsGame();

  void pauseGame() override;
  void resumeGame() override;

 private:
  void infoData();
  void loadEffect();
  void createHero();
  void startSpawning();
  void takeOff();
  void planeMove(Vec2 finger);

  void createPlayBullet();
  void createEnemySmall();
  void createEnemyMiddle();
  void createEnemyBig();
  void createEnemies(Aircraft::E_Plane_State kind, int count);
  void porpDoubleButtle();
  void propBomb();
  void createCoin();
  void createProp(Prop::Kind kind);

  void update(float dt) override;
  void buttleCollision();
  void propCollision();
  void playerCollision();
  void powerUp(Volley volley);
  void destroy(Aircraft& bird);
  void bombAllBirds();
  void jolt();

  void gameOver();
  void revive();

  LayeredClouds* clouds_ = nullptr;
  Plane* hero_ = nullptr;  // none from its crash until a continue
  NodeList<Sprite> bullets_;
  NodeList<Aircraft> enemies_;
  NodeList<Prop> props_;
  Vec2 lastTouch_;
  Volley bulletType_ = Volley::Single;
  float powerTime_ = 0;  // s left of a double or triple volley
  bool dead_ = false;    // until a revived plane has its full size
};

}  // namespace mv::sky_patrol

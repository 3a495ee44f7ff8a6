// Space duel: two ships trade shots between the floor and the ceiling. A joystick steers the lower one, and
// a button fires.
#pragma once

#include "games/action/joystick/Rocker.h"
#include "games/action/space_duel/DuelProps.h"
#include "games/action/space_duel/SpaceThingShield.h"
#include "shell/play/GameLayer.h"

namespace mv::space_duel {

class SpaceThingGame : public GameLayer, public RockerDelegate {
 public:
  static Scene* createScene();
  SpaceThingGame();

  void touch_Began(Rocker& rocker, Vec2 direction, float strength) override;
  void touch_Move(Rocker& rocker, Vec2 direction, float strength) override;
  void touch_End(Rocker& rocker, Vec2 direction, float strength) override;

  // For a button that leads back to the selection. The game has none of its own.
  static void onReturnEvt(const Node& button, TouchPhase phase);
  // Shows the score on the bar, as `addScore` already does.
  void refreshScore();

 private:
  // All that belongs to one of the two duellists.
  struct Side {
    HeroType type;
    Sprite* floor = nullptr;
    SpaceThingHero* ship = nullptr;
    MoveState moveState = MoveState::Standing;
    float fireTimer = 0;  // s for which it is still shown firing
    NodeList<SpaceThingBullet> bullets;
    NodeList<SpaceThingShield> shields;
  };

  // SpaceThingGame.cpp
  void infoBg();
  void infoData();
  void createHero() { createShip(player_); }
  void createEnemy() { createShip(enemy_); }
  void createShip(Side& side);
  void update(float dt) override;
  void shootBullet(Side& side);
  void shootShield(Side& side);
  void refreshProgress(HeroType type);
  void nextLevel();
  void gameOver();
  void revive();
  void flashThen(Callback then);
  void clearShots();
  void beginSwitching();

  // Controls.cpp
  void addControlRocker();
  void addFireButton();
  void start();
  static void steer(Side& side, float direction);
  void stepPlayer();
  void enemyAi(float dt);
  void chooseEnemyMove();

  // Collisions.cpp
  void buttleCollion();
  static void soakUp(const Side& defender, const Side& attacker);
  void landFirstBullet(const Side& attacker, const Side& defender);
  void breakShieldWithPellet();
  void heroCollision();
  void destroy(Side& side, Node* effect);

  Side player_{HeroType::Player};
  Side enemy_{HeroType::Enemy};
  DuelProps props_;
  Sprite* rockerMark_ = nullptr;
  float enemyShieldTimer_ = 1;  // s
  float enemyAiTimer_ = 0;      // s
  bool over_ = false;
  bool fireHeld_ = false;
  bool switching_ = false;  // the truce that greets a new enemy
};

}  // namespace mv::space_duel

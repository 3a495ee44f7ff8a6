// The player's plane: how it turns, and the three weapons that it works itself. They fire on through a death.
#pragma once

#include "engine/nodes/Sprite.h"
#include "games/action/ball_dodger/ItemKind.h"

namespace mv::ball_dodger {

class GameCharlesLayer;

class MyPlane : public Sprite {
 public:
  explicit MyPlane(GameCharlesLayer& game);

  // Otherwise a drag only aims it.
  bool getCanMove() const { return canMove_; }
  void setCanMove(bool canMove) { canMove_ = canMove; }

  // Starts turning the shorter way to a heading from 0 to 360.
  void setRotateAngle(float heading);
  // Starts the turret, the fire or the charged shot, unless that one is running already.
  void addItem(ItemKind weapon);

 private:
  void update(float dt) override;

  void startTurret();
  void shootGun();
  void startFire();
  void shootFire();
  void startCharge();
  Action release(ItemKind weapon);

  GameCharlesLayer& game_;
  std::vector<ItemKind> weapons_;
  float currentAngle_ = 0;
  float targetAngle_ = 0;
  bool canMove_ = true;
};

}  // namespace mv::ball_dodger

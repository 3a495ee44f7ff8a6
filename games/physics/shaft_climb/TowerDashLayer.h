// Shaft climb: each touch throws a rope to the other side, which hauls the climber up ever faster until
// the finger lets go. Walls and blades end the run.
#pragma once

#include "engine/nodes/Sprite.h"
#include "engine/physics/Contact.h"
#include "games/physics/shaft_climb/Shaft.h"
#include "games/physics/shaft_climb/Tower.h"
#include "shell/play/GameLayer.h"

namespace mv::shaft_climb {

class TowerDashLayer : public GameLayer {
 public:
  static Scene* createScene();
  TowerDashLayer();

 private:
  void update(float dt) override;
  void startTimers();
  // Where the climber was a second ago, which nothing looks at.
  void calcLastPos() { lastPos_ = player_->position(); }

  void throwRope();
  void tick();
  void letGo();
  void updateForce(float dt);
  void showRope(Vec2 hand, Vec2 anchor);

  void onContact(const Contact& contact);
  void onClimberTouches(Node& thing, int category);
  void land();

  void gameOver();
  void doShakeAction(float strength);
  void Resurrect();

  Shaft* worldNode_ = nullptr;
  Tower* player_ = nullptr;
  Sprite* rope_ = nullptr;
  Vec2 ropeAnchor_;  // in the shaft
  Vec2 lastPos_;
  float side_ = 1;  // of the last rope: 1 right, -1 left
  float pull_ = 0;  // px/s
  int heightMarks_ = 1;
  bool ropeActive_ = false;
  bool boostDue_ = false;
  bool stunned_ = true;
  bool over_ = false;
};

}  // namespace mv::shaft_climb

// Dive Bounce: a ball bounces by itself along a wire of blocks, and a tap makes it dive onto a safe spot.
#pragma once

#include "games/action/wire_bouncer/Wire.h"
#include "games/action/wire_bouncer/WireBall.h"
#include "shell/play/GameLayer.h"

namespace mv::wire_bouncer {

class WireBounceLayer : public GameLayer {
 public:
  static Scene* createScene();
  WireBounceLayer();

  void doShakeAction(float strength);
  // The edges count as inside.
  static bool PointinTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 point);

 private:
  void addStartAnimate();
  bool dive();

  void update(float dt) override;
  bool checkBallCanUp(float fall);
  void land(WireBlock& block);
  void checktrangleCollision();

  void gameOver();
  void Resurrect();
  void reappear();

  Wire* baseNode_ = nullptr;
  WireBall* ball_ = nullptr;
  bool halted_ = true;
  bool launched_ = false;  // this try has had its first touch
  bool touchLocked_ = false;
};

}  // namespace mv::wire_bouncer

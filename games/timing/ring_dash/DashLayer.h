// Ring Dash: each tap dashes the player into the next ring, through a gap in its turning arcs, before
// the ring he stands in has shrunk away.
#pragma once

#include "games/timing/ring_dash/DashPath.h"
#include "shell/play/GameLayer.h"

namespace mv::ring_dash {

class DashLayer : public GameLayer {
 public:
  static Scene* createScene();
  DashLayer();

 private:
  void addPlayer();
  DashRings& currentRing() const { return world_->ringAt(player_->position()); }

  void tapped();
  void dashTo(DashRings& target);
  void land(DashRings& ring);
  void takePrize(DashRings& ring);

  void update(float dt) override;
  void trackPlayer();
  void moveCamera(float dt);

  void gameOver();
  void shakeScene(float strength);
  void recoveryGame();
  void standAgainAt(Vec2 position);

  DashPath* world_ = nullptr;
  Sprite* player_ = nullptr;
  Node* trail_ = nullptr;
  float playerRadius_ = 0;
  Vec2 playerWorldPos_;  // as of the step before, which is what the arcs are tested against
  Vec2 standPos_;        // where the last dash began
  Vec2 worldPosAtDash_;
  Vec2 cameraTarget_;  // where in the window the player is kept
  Vec2 cameraVelocity_;
  bool waitingFirstTap_ = true;
  bool canDash_ = true;
  bool onRing_ = false;  // and its countdown is watched
  bool dead_ = false;
  bool diedOnRing_ = false;
};

}  // namespace mv::ring_dash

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

  // Nothing calls it.
  static void removeSprite(Node& node) { node.removeFromParent(); }

 private:
  void addPlayer();
  DashRings& currentRing() const { return world_->ringAt(player_->position()); }

  bool onTouchBegan();
  void firstDash();
  void dashOn();
  void dashTo(DashRings& target);
  void land(DashRings& ring);
  void takePrize(DashRings& ring);

  void update(float dt) override;
  void trackPlayer();
  void moveCamera(float dt);

  void die();
  void gameOver(float /*unused*/ = 0);
  void shakeScene(float strength);
  void popUpGameOver() { showResult(); }
  void recoveryGame();
  // From the start platform, the next tap is a first dash again.
  void standAgainAt(Vec2 position, bool onStart);

  DashPath* world_ = nullptr;
  Sprite* player_ = nullptr;
  Node* trail_ = nullptr;
  enum class DashState { None, First, Later };

  float playerRadius_ = 0;
  Vec2 playerWorldPos_;  // as of the step before, which is what the arcs are tested against
  Vec2 standPos_;        // where the last dash began
  Vec2 worldPosAtDash_;
  Vec2 cameraTarget_;  // where in the window the player is kept
  Vec2 cameraVelocity_;
  DashState dashState_ = DashState::None;
  bool waitingFirstTap_ = true;
  bool canDash_ = true;
  bool onRing_ = false;  // and its countdown is watched
  bool dead_ = false;
  bool diedOnRing_ = false;
};

}  // namespace mv::ring_dash

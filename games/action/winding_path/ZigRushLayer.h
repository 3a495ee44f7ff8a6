// Winding path: the runner follows one diagonal or the other, a tap swaps them, and off the boxes he falls.
#pragma once

#include "games/action/winding_path/Guide.h"
#include "shell/play/GameLayer.h"

namespace mv::winding_path {

class ZigRushLayer : public GameLayer {
 public:
  static Scene* scene();
  ZigRushLayer();

  static void coinMoveEnd(Node& coin) { coin.removeFromParent(); }
  // A box that has dropped away: what it holds goes first, then the box.
  static void nodeMoveEnd(Node& box);

 private:
  void infoData();
  // The path, with its first boxes.
  void createScene(Node& rootNode);
  void createBall(Node& rootNode);
  void rushScore(int points) { addScore(points); }
  bool onTouch();
  void head(bool right);

  void update(float dt) override;
  void collect(Node& item);
  void scoreStar(Vec2 position);
  void ballCollision();

  void fall();
  // The layer jolts up and down, and ends where it was.
  void CameraShockBig(float strength);
  void gameOver();
  void recoveryGame();
  void resurrection();

  Path* worldNode_ = nullptr;
  Figure* ball_ = nullptr;
  Guide* guide_ = nullptr;
  Ref<Box> standingBox_;  // the last that bore the runner
  bool headingRight_ = true;
  float speedFactor_ = 1;
  bool blocked_ = false;  // from the fall until the continue
};

}  // namespace mv::winding_path

// A hexagon sits on an endless tower. A tap destroys a group of squares and the rest falls into the gap;
// the run lasts until the hexagon rolls off a side.
#pragma once

#include <deque>

#include "engine/physics/Body.h"
#include "games/physics/six_box/Box25.h"
#include "shell/play/GameLayer.h"

namespace mv::six_box {

class SixGame : public GameLayer {
 public:
  static Scene* createScene();
  SixGame();

  // For buttons back to the selection (tag 1) and to continue; the game shows none.
  void onReturnEvt(const Node& button, TouchPhase phase);
  // For a piece drawn as one picture, whose tag says what shape it has; the modules use none.
  static void addPhysicsBody(Sprite& piece);
  // For a start after a delay; the game runs from its first step.
  void updateStart() { startUpdates(); }

 private:
  void addModule(Vec2 position);
  void addNewModule(const Box25& above);
  void refreshBottonSp();
  void addBall(Node& parent, Vec2 centre);
  void createMallBall(Vec2 point);

  void tapAt(Vec2 point);
  Body* groupAt(Vec2 point);
  void explode(const Node& square);

  void update(float dt) override;
  bool ballIsOverTower() const;
  void deleteOutBox();

  void gameOver();
  void revive();
  void reviveMallBall(Vec2 centre);
  void autoBomb(Box25& module);
  void dropRevivedBall();

  Node* world_ = nullptr;       // scrolls up as the hexagon sinks
  std::deque<Box25*> modules_;  // from the top
  Ref<Sprite> bottomBar_;
  Sprite* ball_ = nullptr;  // the hexagon; none while the run is over
  Sprite* ballFace_ = nullptr;
  Vec2 ballHome_;
  bool over_ = false;
  bool rising_ = false;
};

}  // namespace mv::six_box

// Cube stairs: the hopper bounds down an endless staircase by itself, and a tap turns it away from holes and
// edges.
#pragma once

#include <array>
#include <utility>

#include "games/timing/cube_stairs/Hopper.h"
#include "games/timing/cube_stairs/Staircase.h"
#include "shell/play/GameLayer.h"

namespace mv::cube_stairs {

class FailGame : public GameLayer {
 public:
  static Scene* createScene();
  FailGame();

  // Not wired to anything: a restart button's handler, and the end of a one-off animation.
  static void onItemChoiceEvt(TouchPhase phase);
  static void playerAttavckEndCallBack(Skeleton& animation);

 private:
  // What starts afresh after a continue.
  struct Life {
    int hops = 0;
    int column = kMiddleColumn;
    int direction = -1;  // -1 left, +1 right
    bool turnPending = false;
    bool started = false;
    bool hopping = false;
  };

  void loadEffect();
  // Three pairs of colours, one of which a run draws. Nothing is tinted with it.
  void setColorData();
  void setGameColor();
  void addPlayer(float raisedBy);
  void onTouch();
  void update(float dt) override;

  void jumpAction();
  void actionCallBack();
  void coinCollision();
  void rewardStar(Sprite& star);

  void jumpFail();
  void shakeScene(float strength);
  void gameOver();
  void recoveryGame();

  std::array<std::pair<Color, Color>, 3> colourTable_{};
  std::pair<Color, Color> gameColour_{};
  std::string obstaclePicture_;
  Node* worldNode_ = nullptr;
  Staircase* staircase_ = nullptr;
  Hopper* player_ = nullptr;
  Life life_;
  int bestHops_ = 0;
  float fallOffset_ = 0;  // px
  bool dead_ = false;
};

}  // namespace mv::cube_stairs

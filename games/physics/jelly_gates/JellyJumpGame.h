// Jelly Gates: a tap makes the jelly jump through the closing gate above, ahead of the rising water.
#pragma once

#include <deque>

#include "engine/physics/Contact.h"
#include "games/physics/jelly_gates/Gate.h"
#include "games/physics/jelly_gates/Jelly.h"
#include "shell/play/GameLayer.h"

namespace mv::jelly_gates {

class JellyJumpGame : public GameLayer {
 public:
  static Scene* createScene();
  JellyJumpGame();

 private:
  void loadEffect();
  void infoBg();
  void createJelly();
  bool touchBegan();
  void update(float dt) override;
  void raiseLine(float dt);
  void startLineSoon();

  void addObs();
  Gate* drawGate() const;
  void addGate(Gate* gate);
  void scrollDown(float seconds, float distance);

  void contactBegan(const Contact& contact);
  void hitBar(const Node& bar);
  void landOn(const Gate& gate);
  void collect(Node& pickUp);

  void gameOver(Jelly::Movement death);
  void revive();

  Node* world_ = nullptr;
  Jelly* jelly_ = nullptr;
  Sprite* riseLine_ = nullptr;
  std::deque<Gate*> gates_;            // from the bottom, the base included
  std::deque<Ref<Gate>> scrollQueue_;  // gates whose arrival is still to scroll the world
  float lineSpeed_ = 0;                // px/s
  int gateCount_ = 0;
  int gatesMade_ = 0;  // not counting the one that a continue adds
  int lastGate_ = 0;   // the number of the highest one passed
  bool newGateReached_ = false;
  bool over_ = false;
};

}  // namespace mv::jelly_gates

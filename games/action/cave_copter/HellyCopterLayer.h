// Cave Copter: a finger held down makes the helicopter climb through an endless cave. Each second scores.
#pragma once

#include <deque>

#include "games/action/cave_copter/Flight.h"
#include "games/action/cave_copter/HellyCopterCSB.h"
#include "shell/play/GameLayer.h"

namespace mv {
class Skeleton;
}

namespace mv::cave_copter {

class HellyCopterLayer : public GameLayer {
 public:
  static Scene* createScene();
  HellyCopterLayer();

  static void removeSprite(Node& node) { node.removeFromParent(); }

 private:
  void addHelicopter();
  void addSection(HellyCopterCSB* section, float x);
  void createObstacle();
  void refillBag();

  bool press();
  void release();
  void takeOff();
  void showThrust(bool climbing);
  void stopMotor();

  void update(float dt) override;
  void cleanup() override { stopMotor(); }

  void gameOver(HellyCopterCSB::Kind obstacle);
  HellyCopterCSB& respawnSection() const;
  void recoveryGame();

  Flight flight_;
  bool dead_ = false;
  bool resumeReady_ = false;  // after a continue: the next touch flies on
  int motorSound_ = 0;        // the one loop that plays: the idling engine or the propeller
  Node* world_ = nullptr;
  Skeleton* heli_ = nullptr;
  Skeleton* hat_ = nullptr;  // the rotor
  Node* hitBox_ = nullptr;
  std::vector<HellyCopterCSB*> sections_;  // from the left
  std::deque<int> bag_{2, 3};              // the layouts still to come; the first ones are the gentlest
};

}  // namespace mv::cave_copter

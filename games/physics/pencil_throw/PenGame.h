// Pencil throw: each tap throws a pencil at a turning target, and one that meets another ends the run.
#pragma once

#include "games/physics/pencil_throw/Target.h"
#include "shell/play/GameLayer.h"

namespace mv {
struct Contact;
}

namespace mv::pencil_throw {

class PenGame : public GameLayer {
 public:
  static Scene* createScene();
  PenGame();

  // For a start screen, which the game does without.
  void addStartLayer() {}

 private:
  void gameStart(bool delayed);
  void createApple();
  void addCurPencil();
  void throwPencil();

  bool onContactBegin(const Contact& contact);
  void circleAddPencil();
  void stickPencil();
  void nextLevel();
  void CollideCoin(Node& pickUp);

  void gameOver();
  void revive();

  Sprite* curPencil_ = nullptr;  // waiting or in flight; none between levels
  Target* target_ = nullptr;     // none between levels
  int level_ = 1;
  bool over_ = false;
};

}  // namespace mv::pencil_throw

// Gap Glider: pairs of pillars scroll towards a bird, and taps keep it level with their gaps.
#pragma once

#include "games/action/pillar_bird/World.h"
#include "modes/bird/Ball54.h"
#include "shell/play/GameLayer.h"
#include "shell/score_bar/PausableGame.h"

namespace mv::pillar_bird {

class FlappyBirdLayer : public GameLayer, public PausableGame {
 public:
  static Scene* createScene();
  FlappyBirdLayer();

  // These leave alone a world that a crash or a continue has stopped.
  void pauseGame() override { worldNode_->pause(PausedBy::PauseWindow); }
  void resumeGame() override { worldNode_->resume(PausedBy::PauseWindow); }

  static void removeSprite(Node& node) { node.removeFromParent(); }

 private:
  enum class State {
    Flying,       // or hovering, before the first tap
    Stopped,      // by a crash, or for good
    ResumeOnTap,  // after a continue
    Falling,      // the run is lost
  };

  void initBird();
  bool onTouchBegan();

  void update(float dt) override;
  void fly();
  void lean();
  void showTilt(float degrees);
  Rect birdBox() const;
  void StoneCollision();
  void rushScore();

  void hitPillar(PillarPair& pair);
  void hitGround();
  void crash();
  void shakeScene(float strength);
  void recoveryGame();
  void popUpgameOver() { state_ = State::Falling; }
  void fall();
  void land();

  Ball54* bird_ = nullptr;
  World* worldNode_ = nullptr;
  State state_ = State::Flying;
  float speed_ = 0;  // px a step, upwards
  float tilt_ = 0;   // degrees clockwise; not always those shown
};

}  // namespace mv::pillar_bird

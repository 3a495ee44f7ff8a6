// Dart dodger: a finger held down makes the bird climb, but it scores only while it falls.
#pragma once

#include "engine/input/Touch.h"
#include "games/action/dart_dodger/Traffic.h"
#include "games/action/dart_dodger/WannaFlyBird.h"
#include "shell/backdrop/LayeredClouds.h"
#include "shell/play/GameLayer.h"

namespace mv::dart_dodger {

class WannaFlyGame : public GameLayer {
 public:
  static Scene* createScene();
  WannaFlyGame();

  // Holds the layer's own work. The pause button holds the whole scene, and does not need this.
  void pauseGame() { pause(); }
  // The game has no button of its own for this to answer.
  static void onReturnEvt(const Node& /*button*/, TouchPhase /*phase*/) {}

 private:
  void infoData();
  void loadEffect();
  bool touchBegan();
  void update(float dt) override;
  void checkEdges();
  void playCollide();
  void addPoints(float points);
  void createStar();
  void gameOver();
  void revive();
  bool over() const { return bird_->birdState() == E_BirdState::Dead; }

  LayeredClouds* clouds_ = nullptr;
  Traffic* traffic_ = nullptr;
  WannaFlyBird* bird_ = nullptr;
  float points_ = 0;  // the score is its whole part
};

}  // namespace mv::dart_dodger

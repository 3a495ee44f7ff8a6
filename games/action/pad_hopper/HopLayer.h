// Drum Hop: the jelly hops to a steady beat, and a finger steers it onto the drums that come its way.
#pragma once

#include <deque>

#include "core/util/ShuffleBag.h"
#include "games/action/pad_hopper/HopPace.h"
#include "games/action/pad_hopper/Pad.h"
#include "shell/play/GameLayer.h"

namespace mv {
class LayeredClouds;
class Skeleton;
}  // namespace mv

namespace mv::pad_hopper {

class HopLayer : public GameLayer {
 public:
  static Scene* createScene();
  HopLayer();

 private:
  void initBaseBlock();
  void touchBegan(Vec2 location);
  void update(float dt) override;
  void steer(float dt);

  void gamestart();
  void stepForward(Pad& block);
  void checkActionAndAddBlock(Pad& block);
  void addBlock();
  int drawLane() const;
  bool drawSlide() const;

  void playerJump();
  void collectPickUps();

  void gameover();
  void Resurrect();

  LayeredClouds* clouds_ = nullptr;
  Skeleton* player_ = nullptr;
  Node* blockNode_ = nullptr;
  std::deque<Pad*> blocks_;  // nearest first
  Pad* targetBlock_ = nullptr;
  HopPace pace_;
  ShuffleBag bag_;
  Vec2 lastTouch_;
  Vec2 touchNow_;
  float targetX_ = 0;
  bool touching_ = false;
  bool dead_ = false;
};

}  // namespace mv::pad_hopper

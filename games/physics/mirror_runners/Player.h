// A runner: a tinted marble that draws a tapering tail behind it. The game moves it.
#pragma once

#include "engine/nodes/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "shell/play/NodeList.h"

namespace mv::mirror_runners {

class Player : public Sprite {
 public:
  static constexpr int kCategory = 3;

  static Player* createPlayer(const std::string& picture, Color color) {
    return make<Player>(picture, color);
  }
  Player(const std::string& picture, Color color);

  bool movingRight() const { return movingRight_; }
  void faceLeft(bool left);
  void changeDirection();
  // Freezes the tail.
  void stop();
  // Starts afresh, without a tail.
  void resumeRun();

 private:
  void update(float dt) override;
  Sprite* leaveBehind(std::string_view picture, int z);

  Skeleton* face_;  // apart from the picture, which is also every dot of the tail
  NodeList<Sprite> trail_;
  bool movingRight_ = false;
};

}  // namespace mv::mirror_runners

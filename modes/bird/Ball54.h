// The bird that two games share: an unseen sprite that is its hit box, carrying the animation that is seen.
// It moves only when its owner calls `update`.
#pragma once

#include "engine/nodes/Sprite.h"
#include "engine/skeleton/Skeleton.h"

namespace mv {

class Ball54 : public Sprite {
 public:
  // The game registers this before it makes a bird.
  static constexpr char kAnimationFile[] = "image/flappybird/jianniao_niao.ExportJson";

  Ball54();

  void update(float dt) override;
  // It beats its wings while it rises, and glides otherwise.
  void showRising(bool rising);
  void faceLeft(bool left);

  Vec2 velocity{400, 0};        // px/s
  Vec2 acceleration{0, -1800};  // px/s²
  float spinAngle = 0;          // degrees
  bool alive = false;           // it spins while it is not

 private:
  Skeleton* animation_ = nullptr;
};

}  // namespace mv

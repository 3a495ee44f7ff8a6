// One of the hundred balls. It hangs where it is put until it is released.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv::ball_cups {

class HBall : public Sprite {
 public:
  HBall();

  bool released() const;
  void release();
  // True unless it has scored within the last three seconds.
  bool takeScore();

 private:
  // Every tenth of a second; nothing looks at it.
  void saveLastPos() { lastPos_ = position(); }

  Vec2 lastPos_;
};

}  // namespace mv::ball_cups

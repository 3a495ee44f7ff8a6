// A ball. It is harmless, and cannot be harmed, until it is ready.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv::ball_dodger {

inline constexpr char kBallPicture[] = "image/Charles/charles_ball.png";

class Stone : public Sprite {
 public:
  enum class Splash { None, Round, Long };

  static Stone* createStone() { return make<Stone>(); }
  Stone();

  // Whether it homes on the plane.
  bool getNeedMove() const { return needMove_; }
  void setNeedMove(bool needMove) { needMove_ = needMove; }
  bool ready() const { return ready_; }
  void setReady() { ready_ = true; }

  void deleteSelf(Splash splash);

 private:
  Sprite* addSplash(int firstPicture, int lastPicture);

  bool needMove_ = false;
  bool ready_ = false;
};

}  // namespace mv::ball_dodger

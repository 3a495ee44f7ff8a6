/*
 * Whether a ball is released is kept nowhere but in its body's gravity flag, which starts out
 * false.
 */
#include "games/physics/ball_cups/HBall.h"

#include "games/physics/ball_cups/Machine.h"

namespace mv::ball_cups {

HBall::HBall() : Sprite("image/HundredBalls/hundredBall.png") {
  setScale(0.9f);
  setColor(kCupColours[0]);
  attachBody(*this, Shape::circle(width() / 2, {.friction = 0.2f}), kBallMasks)->feelsGravity = false;
  every(0.1f, "saveLastPos", [this] { saveLastPos(); });
}

bool HBall::released() const { return bodyOf(*this)->feelsGravity; }

void HBall::release() { bodyOf(*this)->feelsGravity = true; }

bool HBall::takeScore() {
  constexpr float kRestSeconds = 3;
  // The empty timer serves as a lock: while it runs, a ball that meets a sensor again scores
  // nothing.
  if (hasTimer("resting")) return false;
  after(kRestSeconds, "resting", [] {});
  return true;
}

}  // namespace mv::ball_cups

// The hero: an unseen hit box that carries his figure and his flying gear.
#pragma once

#include "engine/nodes/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "modes/tilt_jumper/Motion.h"

namespace mv::tilt_jumper {

class Jumper : public Sprite {
 public:
  enum class Gear { Propeller, Rocket };

  Jumper();

  const Motion& motion() const { return motion_; }

  void bounce(float speed);
  // The gear blinks through the last half second.
  void takeOff(Gear gear, float speed, float seconds);
  // A plain jump without gear, in whatever pose he has.
  void jumpAfresh();
  void moveVertically();

  void onAcceleration(float tiltInG);
  void stopSteering() { tiltSpeed_ = 0; }
  // Out at one side of the window is in at the other.
  void moveSideways();

  // Whether he is coming down on a thing whose surface is so far above its bottom. His middle must be over
  // the `span` that begins at its left edge, give or take a margin.
  bool comesDownOn(const Node& thing, float surface, float span) const;

 private:
  void addGear();

  Motion motion_;
  Skeleton* figure_ = nullptr;
  Sprite* propeller_ = nullptr;
  Sprite* rocket_ = nullptr;
  float tiltSpeed_ = 0;  // px a step
  bool posePending_ = true;
};

}  // namespace mv::tilt_jumper

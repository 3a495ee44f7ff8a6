// The big marble that slides to and fro behind the grass and carries the fist.
#pragma once

#include "games/timing/puncher/FishFistRole.h"

namespace mv {
class Skeleton;
}

namespace mv::puncher {

class Head : public FishFistRole {
 public:
  enum class Mood { Hungry, KnockedOut };  // the movements of its face

  Head();

  // While swaying it keeps near the place last marked.
  void slide(float dt, bool swaying);
  void markSwayCentre() { swayCentreX_ = x(); }
  void setMood(Mood mood);

 private:
  void keepWithin(float left, float right);

  Skeleton* face_;
  float swayCentreX_ = 0;
};

}  // namespace mv::puncher

// The player's bird. It only ever climbs or falls, and turns from one to the other within a few steps.
#pragma once

#include "engine/skeleton/Skeleton.h"

namespace mv::dart_dodger {

// The first two are also the bird's movements.
enum class E_BirdState { Climbing, Falling, Dead };

class WannaFlyBird : public Skeleton {
 public:
  // Null if no animation of that name is registered.
  static WannaFlyBird* create(const std::string& name);
  explicit WannaFlyBird(const std::string& name);

  E_BirdState birdState() const { return birdState_; }
  void setBirdState(E_BirdState state);
  void updateData();

  // What a dart must touch: less than the bird, and without the top of its head.
  Rect hitBox() const;

 private:
  Skeleton* speedLines_;
  E_BirdState birdState_ = E_BirdState::Falling;
  float speedY_ = 0;  // px/s
};

}  // namespace mv::dart_dodger

// A bird that dives at the plane. The bigger it is, the more hits it takes and the more it is worth.
#pragma once

#include "engine/skeleton/Skeleton.h"

namespace mv::sky_patrol {

class Aircraft : public Skeleton {
 public:
  enum class E_Plane_State { Small = 1, Middle, Big };

  // It starts above the window, and removes itself below it.
  explicit Aircraft(E_Plane_State kind);

  int getHp() const { return hp_; }
  int getEx() const;  // its points
  E_Plane_State getPlaneState() const { return planeState_; }

  void takeHit();
  void playKillSound() const;
  const char* feathers() const;  // the particle effect that it bursts into

 private:
  void dive();

  E_Plane_State planeState_;
  int hp_;
};

}  // namespace mv::sky_patrol

// A bird that dives at the plane. The bigger it is, the more hits it takes and the more it is worth.
#pragma once

#include "engine/skeleton/Skeleton.h"

namespace mv::sky_patrol {

class Aircraft : public Skeleton {
 public:
  enum class E_Plane_State { Small = 1, Middle, Big };

  // What each kind is made of, and how it falls.
  struct Breed {
    const char* skeleton;
    int hits;
    int points;
    int quickestDive, slowestDive;  // hundredths of a second
    const char* feathers;
    int firstCry, lastCry;
  };
  static const Breed& breedOf(E_Plane_State kind);

  // Null if no animation of that name is registered. It has one hit point and is worth nothing yet.
  static Aircraft* create(const std::string& name);
  explicit Aircraft(const std::string& name) : Skeleton(name) {}

  int getHp() const { return hp_; }
  void setHp(int hp) { hp_ = hp; }
  int getEx() const { return ex_; }  // its points
  void setEx(int ex) { ex_ = ex; }
  E_Plane_State getPlaneState() const { return planeState_; }
  void setPlaneState(E_Plane_State kind) { planeState_ = kind; }

  // From just above the window to just below it, where it removes itself, at the pace of its kind.
  void dive();
  void takeHit();
  void playKillSound() const;
  const char* feathers() const;  // the particle effect that it bursts into

 private:
  E_Plane_State planeState_ = E_Plane_State::Small;
  int hp_ = 1;
  int ex_ = 0;
};

}  // namespace mv::sky_patrol

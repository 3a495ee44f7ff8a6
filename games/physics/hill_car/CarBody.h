// What shows of the chassis: the bodywork with its driver, its bobbing and its exhaust.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv {
class Skeleton;
}

namespace mv::hill_car {

class CarBody : public Sprite {
 public:
  CarBody();

  void stall();
  void crash();
  void revive();

  void StartShineNoOil();

 private:
  void StartSmoke();
  void StopSmoke();
  void StartShakeCar();
  void StopShakeCar();
  void StopShineNoOil();

  Skeleton* driver_;
  Node* smoke_ = nullptr;
};

}  // namespace mv::hill_car

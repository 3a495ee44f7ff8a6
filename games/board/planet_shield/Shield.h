// The shield on its pivot: this node stands at the planet's centre, and turning it swings the plate round.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv::planet_shield {

class Shield : public Node {
 public:
  Shield();

  bool touches(Vec2 worldCentre, float radius) const;
  // Sparks, a flash and a small recoil.
  void showHit();

 private:
  Sprite* plate_ = nullptr;
};

}  // namespace mv::planet_shield

// One spinning dart, with a trail of fading copies. A tossed one rises and falls on top of its other moves.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv::dart_dodger {

class Darts : public Sprite {
 public:
  explicit Darts(std::string_view picture) : Sprite(picture) { startUpdates(); }

  void tossFromBelow();

 private:
  void update(float dt) override;
  void leaveTrail();

  float trailTimer_ = 0.1f;  // s
  float speedY_ = 0;         // px/s
  float gravityY_ = 0;       // px/s²
};

}  // namespace mv::dart_dodger

// A falling piece: one of six foods, a bomb or a slice of watermelon. Its tag is its kind.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv::skewer {

class Tusok : public Sprite {
 public:
  static constexpr int kBomb = 6;
  static constexpr int kWatermelon = 7;

  Tusok(int kind, float speed);

  bool isBomb() const { return tag() == kBomb; }
  bool isWatermelon() const { return tag() == kWatermelon; }
  // Letting it drop ends the run.
  bool mustBeCaught() const { return !isBomb() && !isWatermelon(); }
  Color splashColor() const;

  // One step's worth.
  void fall(float dt);

 private:
  float fallSpeed_;  // px a step
};

}  // namespace mv::skewer

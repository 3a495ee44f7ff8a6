// A meteor, or now and then a watermelon. It sets off from outside the window, roughly towards the middle,
// with speed lines behind it. One that meets nothing comes to rest on the far side.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv::planet_shield {

inline constexpr Color kEffectGreen{19, 159, 0};

class Meteor : public Node {
 public:
  static constexpr char kSpeedLinesFile[] = "image/DefendEarth/effect/iWannaFly_suduxian.ExportJson";

  Meteor();

  bool isWatermelon() const;
  float radius() const { return body_->width() / 2; }

 private:
  void pointAlong(Vec2 direction);

  Sprite* body_ = nullptr;  // tagged with its kind
};

}  // namespace mv::planet_shield

// The watermelon that floats over a platform. It is swung through, or falls away at the landing.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv::rope_swing {

class SPlayer;

class Diamond : public Sprite {
 public:
  explicit Diamond(Vec2 position);

  void onupdate(float dt, const SPlayer& player);
  bool IsInRange(Vec2 point) const;
  void Fall();

 private:
  enum class MelonState { Waiting, Falling, Gone };

  MelonState melonState_ = MelonState::Waiting;
  float fallSpeed_ = 0;  // px/s
};

}  // namespace mv::rope_swing

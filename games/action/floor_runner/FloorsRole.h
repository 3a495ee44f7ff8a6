// The runner or a cactus: a sprite with a velocity, which moves only when the game steps it.
#pragma once

#include "engine/nodes/Sprite.h"
#include "engine/skeleton/SpriteFrames.h"

namespace mv::floor_runner {

class FloorsRole : public Sprite {
 public:
  using Sprite::Sprite;

  static FloorsRole* create(std::string_view picture) { return make<FloorsRole>(picture); }
  static FloorsRole* createWithSpriteFrame(const SpriteFrame* frame) {
    return frame ? make<FloorsRole>(frame->sheet, frame->rect) : nullptr;
  }
  static void removeSprite(Node& node) { node.removeFromParent(); }

  void step(float dt) {
    vy += dt * gravity;
    shift({vx, vy});
  }

  float vx = 0;       // px a step
  float vy = 0;       // px a step
  float gravity = 0;  // what `vy` gains in a second
};

}  // namespace mv::floor_runner

// The window's measures in whole pixels, by which the ground and the camera are laid out.
#pragma once

#include "engine/scene/Stage.h"

namespace mv::rope_swing {

struct SwingGameConfig {
  int iGameWidth = static_cast<int>(windowWidth());
  int iGameHalfWidth = static_cast<int>(windowWidth() / 2);
  int iGameHalfHeight = static_cast<int>(windowHeight() / 2);

  // `value` moved towards `target` by `step`, but never past it.
  static float Merge(float value, float target, float step) {
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
  }
};

}  // namespace mv::rope_swing

// Blocks the screen, and shows the device's busy indicator until it is removed.
#pragma once

#include "engine/scene/Layer.h"

namespace mv {

class LayerLoading : public Layer {
 public:
  LayerLoading();

 private:
  void cleanup() override;
};

}  // namespace mv

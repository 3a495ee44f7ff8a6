// The flat backdrop of the board games: the theme's colour with its border along the bottom and the top.
#pragma once

#include "engine/scene/Layer.h"

namespace mv {

class UniversalLayer : public Layer {
 public:
  static UniversalLayer* create() { return make<UniversalLayer>(); }
  UniversalLayer() { initWithUniversalLayer(); }

 private:
  void initWithUniversalLayer();
  void infoBgTextrue();
};

}  // namespace mv

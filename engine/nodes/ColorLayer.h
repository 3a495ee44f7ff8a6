// A layer filled with its colour, of the window's size unless given another.
#pragma once

#include "engine/scene/Layer.h"

namespace mv {

class ColorLayer : public Layer {
 public:
  explicit ColorLayer(Color color, int opacity = 255);
  ColorLayer(Color color, int opacity, Size size);

 protected:
  void draw(Canvas& canvas, const Placement& placement) const override;
};

}  // namespace mv

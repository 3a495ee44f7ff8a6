// Where the design area lands on a surface: as large as fits, centred, on whole pixels.
#pragma once

#include "engine/base/Geometry.h"

namespace mv {

class Viewport {
 public:
  Viewport(Size design, Size surface);

  Size design() const { return design_; }
  Size surface() const { return surface_; }
  Rect area() const { return area_; }  // in the surface's pixels, from its lower left
  float pixelsPerUnit() const { return area_.height / design_.height; }

  Vec2 toPixels(Vec2 point) const;
  Vec2 toDesign(Vec2 pixel) const;

 private:
  Size design_;
  Size surface_;
  Rect area_;
};

}  // namespace mv

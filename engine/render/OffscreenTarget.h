// While one of these lasts, painting goes to it instead of the window.
#pragma once

#include "engine/render/Bitmap.h"

namespace mv {

class OffscreenTarget {
 public:
  explicit OffscreenTarget(Size pixels);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  bool works() const;
  Bitmap read() const;

 private:
  int width_;
  int height_;
  unsigned framebuffer_ = 0;
  unsigned colors_ = 0;
  unsigned stencil_ = 0;
};

}  // namespace mv

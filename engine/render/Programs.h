// The renderer's shaders. Each does as little as it can, since without a GPU every pixel is paid for.
#pragma once

#include <array>

#include "engine/base/Geometry.h"

namespace mv {

enum class Shading { Flat, Textured, Cutout };

enum Attribute : unsigned { kPositionAttribute, kUvAttribute, kColorAttribute };

class Programs {
 public:
  Programs();
  ~Programs();
  Programs(const Programs&) = delete;
  Programs& operator=(const Programs&) = delete;

  bool linked() const;
  void setDesignSize(Size size);
  // A cutout drops the pixels whose alpha is not above the threshold.
  void use(Shading shading, float alphaThreshold = 0);

 private:
  std::array<unsigned, 3> programs_;  // by Shading; all but the textured one are linked when first used
  Size designSize_;
};

}  // namespace mv

// A draw node for the course's textured bands: its polygons show its texture, each corner at its own place in
// it.
#pragma once

#include "engine/nodes/DrawNode.h"

namespace mv::hill_car {

class GroundDrawNode : public DrawNode {
 public:
  // The fill shows the texture as it is, whatever `fill` says. An outline is drawn only when it has a width
  // and some opacity.
  void drawPolygon(std::span<const Vec2> vertices, std::span<const Vec2> texCoords, Tint fill,
                   float borderWidth, Tint border);
  // The texture coordinates are given with each polygon, so there is nothing to bring up to date.
  void updateTextureCoords() {}
};

}  // namespace mv::hill_car

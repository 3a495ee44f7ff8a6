// The outlines that a body is made of, in design units from the centre of its node's content.
#pragma once

#include <vector>

#include "engine/base/Geometry.h"

namespace mv {

struct Material {
  float density = 0;  // per square unit; a body with none at all has mass 1
  float restitution = 0;
  float friction = 0;
};

inline constexpr Material kBodyMaterial{0.1f, 0.5f, 0.5f};

struct Shape {
  enum class Kind { Circle, Polygon, Edge };

  static Shape circle(float radius, Material material = kBodyMaterial, Vec2 offset = {});
  static Shape box(Size size, Material material = kBodyMaterial, Vec2 offset = {});
  // Convex, with the corners in either order.
  static Shape polygon(std::vector<Vec2> corners, Material material = {}, Vec2 offset = {});

  // Edges are hollow and immovable, and meet only solid shapes. The border reaches that far to both sides of
  // the line.
  static Shape edgeBox(Size size, Material material = kBodyMaterial, float border = 1, Vec2 offset = {});
  static Shape edgePolygon(std::vector<Vec2> corners, Material material = kBodyMaterial, float border = 1);

  Kind kind;
  std::vector<Vec2> points;  // a circle's centre, a polygon's corners, or the line that an edge follows
  float radius;
  Material material;
};

}  // namespace mv

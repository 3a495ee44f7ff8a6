/*
 * Builds shapes as lists of points: a box becomes four corners and takes the polygon's path, while
 * a circle is a single centre and an edge stores its border as the radius.
 */
#include "engine/physics/Shape.h"

namespace mv {
namespace {

std::vector<Vec2> cornersOf(Size size, Vec2 centre) {
  const Rect box = Rect::around(centre, size);
  return {{box.left(), box.bottom()},
          {box.right(), box.bottom()},
          {box.right(), box.top()},
          {box.left(), box.top()}};
}

}  // namespace

Shape Shape::circle(float radius, Material material, Vec2 offset) {
  return {Kind::Circle, {offset}, radius, material};
}

Shape Shape::box(Size size, Material material, Vec2 offset) {
  return polygon(cornersOf(size, offset), material);
}

Shape Shape::polygon(std::vector<Vec2> corners, Material material, Vec2 offset) {
  for (Vec2& corner : corners) corner += offset;
  return {Kind::Polygon, std::move(corners), 0, material};
}

Shape Shape::edgeBox(Size size, Material material, float border, Vec2 offset) {
  return edgePolygon(cornersOf(size, offset), material, border);
}

Shape Shape::edgePolygon(std::vector<Vec2> corners, Material material, float border) {
  // Closes the line by repeating its first corner, so four corners give five points and four
  // sides. The list must have at least one corner.
  corners.push_back(corners.front());
  return {Kind::Edge, std::move(corners), border, material};
}

}  // namespace mv

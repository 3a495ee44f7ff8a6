/*
 * Joins each corner to its texture coordinate for the fill, which needs a coordinate for every
 * corner, then lays the border over it as a closed polyline.
 */
#include "games/physics/hill_car/GroundDrawNode.h"

namespace mv::hill_car {

void GroundDrawNode::drawPolygon(std::span<const Vec2> vertices, std::span<const Vec2> texCoords,
                                 Tint /*fill*/, float borderWidth, Tint border) {
  std::vector<Vertex> corners;
  for (std::size_t i = 0; i < vertices.size(); ++i) corners.push_back({vertices[i], texCoords[i]});
  addPolygon(corners);
  if (borderWidth <= 0 || border.opacity <= 0 || vertices.empty()) return;
  std::vector<Vec2> outline(vertices.begin(), vertices.end());
  // Repeating the first corner closes the outline.
  outline.push_back(vertices.front());
  addPolyline(outline, borderWidth, border);
}

}  // namespace mv::hill_car

// A node of lines and filled shapes, which stay until it is cleared.
#pragma once

#include <span>
#include <vector>

#include "engine/render/Canvas.h"

namespace mv {

class DrawNode : public Node {
 public:
  void clear() { corners_.clear(); }
  bool empty() const { return corners_.empty(); }

  // Lines have soft edges.
  void addLine(Vec2 from, Vec2 to, float width, Tint tint);
  void addPolyline(std::span<const Vec2> points, float width, Tint tint);
  // A polygon is filled as a fan around its first corner.
  void addPolygon(std::span<const Vec2> points, Tint tint);
  void addPolygon(std::span<const Vertex> corners);

  // With a texture, every shape shows it by the `uv` of its corners.
  void setTexture(Texture* texture);

  // Three to a triangle.
  const std::vector<Vertex>& corners() const { return corners_; }
  NodeContent content() const override;

 protected:
  void draw(Canvas& canvas, const Placement& placement) const override;

 private:
  std::vector<Vertex> corners_;
  Ref<Texture> texture_;
};

}  // namespace mv

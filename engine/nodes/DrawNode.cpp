/*
 * Turns lines and polygons into one growing list of triangles, which draw hands to the canvas in a
 * single call. A line is cut along its length into three bands, faded, solid and faded, and each
 * band goes through addPolygon like any other shape.
 */
#include "engine/nodes/DrawNode.h"

#include "engine/nodes/Ribbon.h"
#include "engine/render/Texture.h"

namespace mv {
namespace {

constexpr float kSoftEdge = 1.2f;  // units over which a line fades out

// Across a line: clear, solid, solid, clear.
std::array<Vertex, 4> crossSection(std::span<const Vec2> points, std::size_t index, float width, Tint tint) {
  const Vec2 left = leftOfPath(points, index);
  // Half of the fade lies inside the width: at width 4, with left of length 1, the line is solid
  // to 1.4 from the middle and clear at 2.6, so it is half faded at 2.
  const Vec2 solid = left * (std::max(0.f, width - kSoftEdge) / 2);
  const Vec2 outer = solid + left * kSoftEdge;
  const Vec2 middle = points[index];
  const Tint clear{tint.color, 0};
  return {{{middle + outer, {}, clear},
           {middle + solid, {}, tint},
           {middle - solid, {}, tint},
           {middle - outer, {}, clear}}};
}

}  // namespace

void DrawNode::addLine(Vec2 from, Vec2 to, float width, Tint tint) {
  addPolyline(std::array{from, to}, width, tint);
}

void DrawNode::addPolyline(std::span<const Vec2> points, float width, Tint tint) {
  // The section at a point is the same for the segments on both sides of it, so they join without
  // a gap.
  for (std::size_t i = 1; i < points.size(); ++i) {
    const auto from = crossSection(points, i - 1, width, tint);
    const auto to = crossSection(points, i, width, tint);
    for (std::size_t band = 0; band + 1 < from.size(); ++band) {
      addPolygon(std::array{from[band], from[band + 1], to[band + 1], to[band]});
    }
  }
}

void DrawNode::addPolygon(std::span<const Vec2> points, Tint tint) {
  // Four corners make two triangles, 0 1 2 and 0 2 3; fewer than three make none.
  for (std::size_t i = 2; i < points.size(); ++i) {
    for (const Vec2 point : {points[0], points[i - 1], points[i]}) corners_.push_back({point, {}, tint});
  }
}

void DrawNode::addPolygon(std::span<const Vertex> corners) {
  for (std::size_t i = 2; i < corners.size(); ++i) {
    corners_.insert(corners_.end(), {corners[0], corners[i - 1], corners[i]});
  }
}

void DrawNode::setTexture(Texture* texture) { texture_ = texture; }

NodeContent DrawNode::content() const { return {texture_ ? texture_->path() : ""}; }

void DrawNode::draw(Canvas& canvas, const Placement& placement) const {
  canvas.drawTriangles(texture_, corners_, placement);
}

}  // namespace mv

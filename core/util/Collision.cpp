/*
 * Tests two node boxes for overlap, by a plain rectangle test when both are upright and by the
 * separating axis test otherwise. Two convex polygons are apart when the normal of some edge of
 * either one shows a gap between their projections. Positions are taken in world space, so the
 * nodes need not share a parent.
 */
#include "core/util/Collision.h"

#include <limits>

#include "engine/scene/Node.h"

namespace mv {
namespace {

struct Span {
  // Starts inside out, so that the first point sets both ends.
  float min = std::numeric_limits<float>::infinity();
  float max = -std::numeric_limits<float>::infinity();
};

Span projectPolygon(Vec2 axis, const Polygon& polygon) {
  Span span;
  for (const Vec2 point : polygon) {
    span.min = std::min(span.min, axis.dot(point));
    span.max = std::max(span.max, axis.dot(point));
  }
  return span;
}

bool hasSeparatingEdge(const Polygon& polygon, const Polygon& other) {
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 edge = polygon[(i + 1) % polygon.size()] - polygon[i];
    // The edge turned by 90 degrees: (4, 0) gives (0, 4). Its length scales both spans alike, so
    // it needs no normalising.
    const Vec2 axis{-edge.y, edge.x};
    const Span a = projectPolygon(axis, polygon);
    const Span b = projectPolygon(axis, other);
    if (a.max < b.min || b.max < a.min) return true;
  }
  return false;
}

Rect uprightBox(const Node& node, Vec2 inset) {
  const Size size = node.box().size();
  return {node.localToWorld(node.localBox().origin()) + inset,
          {size.width - 2 * inset.x, size.height - 2 * inset.y}};
}

Polygon turnedBox(const Node& node, Vec2 inset) {
  const Vec2 extent{std::trunc(node.width() * node.scaleX()), std::trunc(node.height() * node.scaleY())};
  const Vec2 corner{-extent.x * node.anchor().x, -extent.y * node.anchor().y};
  const Vec2 near = corner + inset;
  // At a width of 100, an anchor of 0.5 and an inset of 5, x runs from -45 to 40.
  const Vec2 far = corner + extent - inset * 2;
  Polygon corners{near, {far.x, near.y}, far, {near.x, far.y}};
  const Vec2 pivot = node.worldPosition();
  for (Vec2& point : corners) point = pivot + point.rotated(-toRadians(node.rotation()));
  return corners;
}

}  // namespace

bool spriteCollision(const Node* a, const Node* b, Vec2 insetA, Vec2 insetB) {
  if (a->rotation() == 0 && b->rotation() == 0)
    return uprightBox(*a, insetA).intersects(uprightBox(*b, insetB));
  return polygonCollision(turnedBox(*a, insetA), turnedBox(*b, insetB));
}

bool polygonCollision(const Polygon& a, const Polygon& b) {
  // Both ways, as the separating normal may belong to an edge of just one polygon.
  return !hasSeparatingEdge(a, b) && !hasSeparatingEdge(b, a);
}

}  // namespace mv

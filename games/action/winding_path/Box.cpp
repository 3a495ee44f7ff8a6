/*
 * Builds the squares of the path and tells whether a point lies on the top of one. A box keeps
 * that diamond in its own coordinates, and bears converts it on each call, so the answer follows
 * the box when it moves.
 */
#include "games/action/winding_path/Box.h"

#include "shell/play/Kit.h"

namespace mv::winding_path {
namespace {

constexpr float kFirstDiamondHeight = 476;

enum Face { kTop = 1, kLeftSide, kRightSide, kStartSquare };

Sprite* makeFace(Face face, Vec2 anchor) {
  return makeSprite(themed("image/ZigRush/theme_%s/") + format("Sp_ZzFangKuai%02d.png", face), anchor);
}

}  // namespace

bool isCollidePolygonAndPoint(Vec2 point, const Corners& corners) {
  bool inside = false;
  Vec2 previous = corners.back();
  for (const Vec2 a : corners) {
    const Vec2 b = std::exchange(previous, a);
    // Skips edges that do not cross the point's height. A level edge is among them, so the
    // division below never meets 0.
    if ((point.y > a.y) == (point.y > b.y) || point.x < std::min(a.x, b.x)) continue;
    const float crossing = a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x);
    if (crossing == point.x) return true;
    if (point.x > crossing) inside = !inside;
  }
  return inside;
}

Box* Box::infoFirstBox() { return make<Box>(makeFace(kStartSquare, {0.5f, 1}), kFirstDiamondHeight); }

Box* Box::infoBox() {
  Sprite* top = makeFace(kTop, {0.5f, 1});
  Box* box = make<Box>(top, top->height());
  const Vec2 middle{0, -top->height() / 2};
  box->addChildAt(makeFace(kLeftSide, {1, 1}), middle, 1);
  box->addChildAt(makeFace(kRightSide, {0, 1}), middle, 1);
  return box;
}

Box::Box(Sprite* top, float diamondHeight)
    : top_(addChild(top, 1)), turn_(static_cast<Turn>(randomInt(1, 2))) {
  const Vec2 half = Size(top->width(), diamondHeight).centre();
  // The corners must go round the diamond in order. With the top corner at the origin, 100 by 60
  // gives (-50, -30), (0, -60), (50, -30) and (0, 0).
  corners_ = {Vec2(-half.x, -half.y), Vec2(0, -diamondHeight), Vec2(half.x, -half.y), Vec2()};
}

bool Box::bears(Vec2 worldPoint) const {
  Corners worldCorners = corners_;
  for (Vec2& corner : worldCorners) corner = localToWorld(corner);
  return isCollidePolygonAndPoint(worldPoint, worldCorners);
}

}  // namespace mv::winding_path

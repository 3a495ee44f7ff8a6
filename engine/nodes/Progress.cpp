/*
 * Draws the part of a picture that the percentage reveals, either as a cropped rectangle or as a
 * fan of triangles around the centre.
 */
#include "engine/nodes/Progress.h"

#include "engine/render/Canvas.h"

namespace mv {

void BarProgress::draw(Canvas& canvas, const Placement& placement) const {
  Rect shown = textureRect();
  shown.width *= fraction();
  if (texture()) canvas.drawPicture(*texture(), shown, {{}, shown.size()}, placement);
}

void RadialProgress::draw(Canvas& canvas, const Placement& placement) const {
  // No wedge of an eighth reaches past a corner of the picture.
  constexpr float kWedge = 1.f / 8;
  const Vertex centre{size().centre(), {0.5f, 0.5f}};
  // The last wedge stops at the fraction: 0.3 gives wedges that end at 0.125, 0.25 and 0.3, and 0
  // gives none.
  for (float start = 0; start < fraction(); start += kWedge) {
    const std::array wedge{centre, edgeAt(start), edgeAt(std::min(start + kWedge, fraction()))};
    canvas.drawTriangles(texture(), wedge, placement);
  }
}

Vertex RadialProgress::edgeAt(float turns) const {
  const Vec2 hand = Vec2::atAngle(toRadians(90 + (reversed_ ? 360 : -360) * turns));
  // Dividing by the longer component pushes the hand out to the picture's edge: after an eighth of
  // a turn both are about 0.707, which lands on a corner.
  const Vec2 share = Vec2(0.5f, 0.5f) + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
  return {{share.x * width(), share.y * height()}, {share.x, 1 - share.y}};
}

}  // namespace mv

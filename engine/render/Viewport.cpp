/*
 * Fits the design area into a surface by the smaller of the two scales, and converts points
 * between them.
 */
#include "engine/render/Viewport.h"

namespace mv {
namespace {

// A bar of a single pixel would only look like a fault.
float wholePixels(float wanted, float available) {
  // For 640 by 480 on 1280 by 961 the wanted height is 960, and the spare pixel is filled: 961. On
  // 1280 by 963 it stays 960. At least 1 remains, because `toDesign` divides by it.
  return std::max(1.f, available - wanted < 1.5f ? available : std::round(wanted));
}

}  // namespace

Viewport::Viewport(Size design, Size surface) : design_(design), surface_(surface) {
  const float scale = std::min(surface.width / design.width, surface.height / design.height);
  const float width = wholePixels(design.width * scale, surface.width);
  const float height = wholePixels(design.height * scale, surface.height);
  // Of three spare rows one goes below and two above, as y counts from the bottom.
  area_ = {std::floor((surface.width - width) / 2), std::floor((surface.height - height) / 2), width, height};
}

Vec2 Viewport::toPixels(Vec2 point) const {
  return area_.origin() +
         Vec2(point.x * area_.width / design_.width, point.y * area_.height / design_.height);
}

Vec2 Viewport::toDesign(Vec2 pixel) const {
  const Vec2 inside = pixel - area_.origin();
  return {inside.x * design_.width / area_.width, inside.y * design_.height / area_.height};
}

}  // namespace mv

/*
 * Draws a fading ribbon along the places where the node has been. animate ages the points, drops
 * old ones and adds new ones, and draw joins neighbouring points with textured quads. points_ and
 * ages_ run in step, oldest first, and must change together.
 */
#include "engine/nodes/MotionStreak.h"

#include "engine/nodes/Ribbon.h"
#include "engine/render/Canvas.h"
#include "engine/render/TextureCache.h"

namespace mv {

MotionStreak::MotionStreak(std::string_view picture, const Style& style)
    : texture_(textures().load(picture)), style_(style) {
  setColor(style.color);
  startAnimating();
}

void MotionStreak::clear() {
  points_.clear();
  ages_.clear();
}

NodeContent MotionStreak::content() const { return {texture_ ? texture_->path() : ""}; }

void MotionStreak::animate(float dt) {
  for (float& age : ages_) age += dt;
  // All ages grow alike, so the faded ones are at the front, and dropping as many points from the
  // front keeps the pairs.
  const auto faded = std::erase_if(ages_, [this](float age) { return age >= style_.fadeSeconds; });
  points_.erase(points_.begin(), points_.begin() + faded);

  // Until the node is first moved, the origin is not a place that it has been.
  placed_ = placed_ || position() != Vec2();
  if (placed_ && (points_.empty() || points_.back().distanceTo(position()) >= style_.shortestSegment)) {
    points_.push_back(position());
    ages_.push_back(0);
  }
}

void MotionStreak::draw(Canvas& canvas, const Placement& placement) const {
  if (!texture_) return;
  // The points are in the parent's space, so the node's own transform is undone; otherwise the
  // whole trail would move along with the node.
  const Placement inParent{placement.toWorld * toParent().inverse(), placement.tint};
  const auto edge = [this](std::size_t index, float side) {
    // A quarter of the way through its fade a point has 255 * 0.75, cut to 191.
    const int opacity = static_cast<int>(255 * (1 - ages_[index] / style_.fadeSeconds));
    return Vertex{points_[index] + leftOfPath(points_, index) * (side * style_.width / 2),
                  {(1 - side) / 2, static_cast<float>(index) / (points_.size() - 1)},
                  {kWhite, opacity}};
  };
  // With fewer than two points nothing runs, so edge never divides by zero.
  for (std::size_t i = 1; i < points_.size(); ++i) {
    const Vertex backLeft = edge(i - 1, 1);
    const Vertex frontRight = edge(i, -1);
    canvas.drawTriangles(texture_,
                         std::array{backLeft, edge(i - 1, -1), frontRight, backLeft, frontRight, edge(i, 1)},
                         inParent);
  }
}

}  // namespace mv

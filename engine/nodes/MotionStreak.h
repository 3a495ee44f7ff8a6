// A ribbon that trails behind the node's position, in its parent's space, and fades from the tail.
// The picture runs across the ribbon, with its top at the tail.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace mv {

class Texture;

class MotionStreak : public Node {
 public:
  struct Style {
    float fadeSeconds = 1;
    float shortestSegment = 1;
    float width = 1;
    Color color;
  };

  MotionStreak(std::string_view picture, const Style& style);

  // Forgets the trail. The next one starts wherever the node is then.
  void clear();

  NodeContent content() const override;

 protected:
  void animate(float dt) override;
  void draw(Canvas& canvas, const Placement& placement) const override;

 private:
  Ref<Texture> texture_;
  Style style_;
  std::vector<Vec2> points_;  // the oldest first
  std::vector<float> ages_;   // of each point, in seconds
  bool placed_ = false;
};

}  // namespace mv

// A clipped window onto a larger container, dragged along one axis. It glides on after a release and
// springs back from beyond its ends. It is placed by its lower left.
#pragma once

#include <vector>

#include "engine/ui/Widget.h"

namespace mv {

enum class Axis { Horizontal, Vertical };

class ScrollView : public Widget {
 public:
  ScrollView(Size size, Axis axis);

  // The container's position: 0 or less along the axis, unless the content is shorter than the view.
  Vec2 offset() const { return container_->position(); }
  // Ends any glide. Over some time, it also wins over the spring.
  void scrollTo(Vec2 offset, float seconds = 0);
  void scrollToStart();  // the top, or the left

  void visit(Canvas& canvas, const Placement& parent) const override;

 protected:
  Node& container() const { return *container_; }
  Axis axis() const { return axis_; }
  float along(Vec2 vector) const { return axis_ == Axis::Horizontal ? vector.x : vector.y; }
  float along(Size size) const { return along(Vec2(size.width, size.height)); }
  Vec2 onAxis(float length) const { return axis_ == Axis::Horizontal ? Vec2(length, 0) : Vec2(0, length); }
  // Keeps the distance scrolled from the start.
  void setContentLength(float length);
  // How far the view's top or left edge is into the content.
  float scrolledDistance() const;

  // In design units per step. A release sets it to the finger's last move; a subclass may then steer it.
  float glide() const { return glide_; }
  void setGlide(float glide) { glide_ = glide; }
  int fingerCount() const { return static_cast<int>(fingers_.size()); }

  void touched(TouchPhase phase, const Touch& touch) override;
  bool scrolls() const override { return true; }
  bool dragged() const override { return dragged_; }
  void animate(float dt) override;

  virtual void released() {}  // by the finger that steers, whether or not it dragged
  virtual void scrolled() {}
  virtual void arrived() {}  // where `scrollTo` was going

 private:
  struct Journey {
    float from;
    float to;
    float seconds;
    float elapsed = 0;
  };

  void drag(const Touch& touch);
  void travel(float dt);
  void coast();
  void setOffset(float offset);
  float startOffset() const;
  float withinEnds(float offset) const;

  Node* container_;
  Axis axis_;
  std::vector<int> fingers_;  // the first one steers
  std::optional<Journey> journey_;
  float glide_ = 0;
  int stepsSinceMove_ = 0;
  bool dragged_ = false;
};

}  // namespace mv

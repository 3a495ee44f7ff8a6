/*
 * Moves a container inside a clipped view. The first finger down steers it and leaves its speed in
 * glide_. Each step, animate() either carries on a journey that scrollTo began or, while nothing
 * drags, lets the container coast and spring back from beyond its ends. They all move it through
 * setOffset(), which also calls scrolled().
 */
#include "engine/ui/ScrollView.h"

#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Stage.h"

namespace mv {
namespace {

constexpr float kDragThreshold = 12;     // px; a finger that wanders less is still pressing
constexpr float kDragBeyondEnds = 0.5f;  // the share of a finger's move that counts past an end
constexpr int kStepsToRest = 5;          // a finger that stood still this long does not flick

// Per step.
constexpr float kFastestGlide = 120;  // px
constexpr float kSlowestGlide = 0.5f;
constexpr float kGlideKept = 0.95f;
constexpr float kGlideKeptBeyondEnds = 0.5f;
constexpr float kSpringPull = 0.2f;  // the share of the way back

}  // namespace

ScrollView::ScrollView(Size size, Axis axis) : Widget(size), container_(addChild(make<Node>())), axis_(axis) {
  setAnchor({});
  setPassesOpacity(true);
  container_->setPassesOpacity(true);
  container_->setPosition(onAxis(startOffset()));
  setTouchEnabled(true);
  startAnimating();
}

void ScrollView::scrollTo(Vec2 target, float seconds) {
  glide_ = 0;
  journey_ = Journey{along(offset()), along(target), seconds};
  // With no time to take, the journey ends within this call, arrived() included.
  if (seconds <= 0) travel(0);
}

void ScrollView::scrollToStart() { scrollTo(onAxis(startOffset())); }

void ScrollView::setContentLength(float length) {
  // A vertical start moves with the content's length, so the distance from it is what is kept. In
  // a view 300 high, content of 500 starts at -200. Scrolled by 50 it is at -150, and when the
  // content grows to 600 it goes to -250.
  const float distance = along(offset()) - startOffset();
  container_->setSize(axis_ == Axis::Horizontal ? Size(length, height()) : Size(width(), length));
  setOffset(startOffset() + distance);
}

float ScrollView::scrolledDistance() const {
  return axis_ == Axis::Horizontal ? -offset().x : offset().y - startOffset();
}

float ScrollView::startOffset() const {
  return axis_ == Axis::Horizontal ? 0 : height() - container_->height();
}

float ScrollView::withinEnds(float offset) const {
  // A view of 300 with content of 500 has -200 to spare, so offsets run from -200 to 0. Content
  // that fits stays at its start.
  const float spare = along(size()) - along(container_->size());
  return spare >= 0 ? startOffset() : std::clamp(offset, spare, 0.0f);
}

void ScrollView::setOffset(float offset) {
  container_->setPosition(onAxis(offset));
  scrolled();
}

void ScrollView::touched(TouchPhase phase, const Touch& touch) {
  const bool steers = !fingers_.empty() && fingers_.front() == touch.finger;
  if (phase == TouchPhase::Moved) {
    if (steers) drag(touch);
    return;
  }
  std::erase(fingers_, touch.finger);
  if (phase == TouchPhase::Began) {
    if (fingers_.empty()) dragged_ = false;
    fingers_.push_back(touch.finger);
    glide_ = 0;
  } else if (steers) {
    if (!dragged_ || stepsSinceMove_ >= kStepsToRest || phase == TouchPhase::Cancelled) glide_ = 0;
    // Called while dragged_ still holds, because an override may ask whether this was a drag.
    released();
    dragged_ = false;
  }
}

void ScrollView::drag(const Touch& touch) {
  if (!dragged_ && std::abs(along(touch.position - touch.start)) < kDragThreshold) return;
  dragged_ = true;
  journey_.reset();
  const float move = along(worldToLocal(touch.position) - worldToLocal(touch.previous));
  // A mouse reports several moves in one step.
  glide_ = std::clamp(stepsSinceMove_ == 0 ? glide_ + move : move, -kFastestGlide, kFastestGlide);
  stepsSinceMove_ = 0;
  const float now = along(offset());
  setOffset(now + (withinEnds(now + move) == now + move ? move : move * kDragBeyondEnds));
}

void ScrollView::animate(float dt) {
  // A finger that began on a child is heard through that child, which may have been removed meanwhile.
  while (!fingers_.empty() && !stage().input().isDown(fingers_.front())) {
    // This takes the finger off the list, which is what ends the loop.
    touched(TouchPhase::Cancelled, {.finger = fingers_.front()});
  }
  stepsSinceMove_ = std::min(stepsSinceMove_ + 1, kStepsToRest);
  if (journey_) {
    travel(dt);
  } else if (!dragged_) {
    coast();
  }
}

void ScrollView::travel(float dt) {
  Journey& journey = *journey_;
  journey.elapsed += dt;
  const float left = journey.elapsed < journey.seconds ? 1 - journey.elapsed / journey.seconds : 0;
  // Squaring slows the journey towards its end: after half the time, a quarter of the way is left.
  setOffset(std::lerp(journey.to, journey.from, left * left));
  if (left > 0) return;
  // Cleared before the call, so that arrived() may start another journey.
  journey_.reset();
  arrived();
}

void ScrollView::coast() {
  const float next = along(offset()) + glide_;
  const float beyond = next - withinEnds(next);
  if (glide_ == 0 && beyond == 0) return;
  glide_ *= beyond == 0 ? kGlideKept : kGlideKeptBeyondEnds;
  if (std::abs(glide_) < kSlowestGlide) glide_ = 0;
  // From 10 px beyond an end the spring leaves 8. Less than half a pixel snaps to the end, so that
  // the coasting stops.
  setOffset(std::abs(beyond) < kSlowestGlide ? withinEnds(next) : next - beyond * kSpringPull);
}

void ScrollView::visit(Canvas& canvas, const Placement& parent) const {
  canvas.pushScissor((parent.toWorld * toParent()).apply(localBox()));
  Widget::visit(canvas, parent);
  canvas.popScissor();
}

}  // namespace mv

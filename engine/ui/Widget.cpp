/*
 * Turns raw touches into presses and clicks for one finger at a time. A touch is claimed in
 * accepts, then each event goes through receive, which lets an enclosing scroller see it first,
 * and on to touched, which keeps the press and calls the handlers. listening_ guards against
 * registering twice, as both enabling touch and entering the scene ask for it.
 */
#include "engine/ui/Widget.h"

namespace mv {

Widget::Widget(Size size) {
  setAnchor({0.5f, 0.5f});
  setSize(size);
}

void Widget::onTouch(TouchHandler handler) {
  touchHandler_.set(std::move(handler));
  setTouchEnabled(true);
}

void Widget::onClick(std::function<void()> handler) {
  clickHandler_.set(std::move(handler));
  setTouchEnabled(true);
}

void Widget::setTouchEnabled(bool enabled) {
  touchEnabled_ = enabled;
  enabled ? startListening() : dropPress();
}

void Widget::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) dropPress();
}

void Widget::setSwallows(bool swallows) {
  // The swallow setting is read only when listening starts, so a change while listening has to
  // register again. Clearing listening_ here lets startListening through.
  if (swallows == std::exchange(swallows_, swallows) || !std::exchange(listening_, false)) return;
  stopListening();
  startListening();
}

void Widget::enteredScene() {
  if (touchEnabled_) startListening();
}

void Widget::cleanup() {
  // Lets a later enteredScene register again.
  listening_ = false;
  dropPress();
}

void Widget::startListening() {
  if (std::exchange(listening_, true)) return;
  const auto as = [this](TouchPhase phase) {
    return [this, phase](const Touch& touch) { receive(phase, touch); };
  };
  const auto began = [this](const Touch& touch) {
    if (!accepts(touch.position)) return false;
    receive(TouchPhase::Began, touch);
    return true;
  };
  listen({began, as(TouchPhase::Moved), as(TouchPhase::Ended), as(TouchPhase::Cancelled), swallows_});
}

bool Widget::accepts(Vec2 worldPoint) const {
  if (!touchEnabled_ || !visibleWithAncestors() || !covers(worldPoint)) return false;
  // The walk starts at the widget itself: one disabled ancestor refuses the touch, as does a
  // scroller whose bounds miss the point.
  for (const Node* node = this; node; node = node->parent()) {
    const auto* widget = dynamic_cast<const Widget*>(node);
    if (widget && (!widget->enabled_ || (widget->scrolls() && !widget->covers(worldPoint)))) return false;
  }
  return true;
}

Widget* Widget::enclosingScroller() const {
  for (Node* node = parent(); node; node = node->parent()) {
    if (auto* widget = dynamic_cast<Widget*>(node); widget && widget->scrolls()) return widget;
  }
  return nullptr;
}

void Widget::receive(TouchPhase phase, const Touch& touch) {
  lastTouch_ = touch;
  Widget* scroller = enclosingScroller();
  if (scroller && swallows_ && scroller->touchEnabled_) scroller->receive(phase, touch);
  touched(phase, touch);
  // Cancelling clears finger_, so Widget::touched ignores the later moves and release of this
  // finger.
  if (scroller && scroller->dragged() && finger_ == touch.finger) touched(TouchPhase::Cancelled, touch);
}

void Widget::touched(TouchPhase phase, const Touch& touch) {
  // A second finger takes the press over, so two fingers make one click.
  if (phase == TouchPhase::Began) finger_ = touch.finger;
  if (finger_ != touch.finger) return;

  const bool inside = covers(touch.position);
  if (phase == TouchPhase::Began || phase == TouchPhase::Moved) {
    pressed_ = inside;
    return touchHandler_(phase, touch);
  }
  // A widget that has moved or shrunk away from under a still finger is clicked all the same.
  const bool clicked = phase == TouchPhase::Ended && (touch.delta() == Vec2() ? pressed_ : inside);
  // Cleared before the handlers run, so pressed() is already false inside them.
  dropPress();
  touchHandler_(clicked ? TouchPhase::Ended : TouchPhase::Cancelled, touch);
  if (clicked) clickHandler_();
}

void Widget::dropPress() {
  finger_.reset();
  pressed_ = false;
}

}  // namespace mv

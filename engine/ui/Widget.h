// A node that can be pressed. It is placed by its centre, and its hit box is its content.
//
// Once touch-enabled it swallows, even at opacity 0 and with no handler. One that is hidden, under a
// hidden ancestor, disabled or paused takes nothing.
#pragma once

#include <functional>
#include <optional>

#include "engine/base/Handler.h"
#include "engine/scene/Node.h"

namespace mv {

class Widget : public Node {
 public:
  // Moves are reported outside the widget too. Ended is a release inside it, Cancelled any other end.
  using TouchHandler = std::function<void(TouchPhase, const Touch&)>;

  explicit Widget(Size size = {});

  // Both replace the handler before, and enable touch. A click follows Ended.
  void onTouch(TouchHandler handler);
  void onClick(std::function<void()> handler);

  // Switching either off in the middle of a press drops the release.
  bool touchEnabled() const { return touchEnabled_; }
  void setTouchEnabled(bool enabled);
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);

  void setSwallows(bool swallows);
  // Held, with the finger inside.
  bool pressed() const { return pressed_; }
  // The latest touch: where it began, and where it is or ended.
  const Touch& lastTouch() const { return lastTouch_; }

 protected:
  // Every event of every finger that began on the widget, with the phase as the device gave it.
  virtual void touched(TouchPhase phase, const Touch& touch);

  // A view that scrolls takes no press outside itself, follows the fingers that its descendants swallow,
  // and cancels their press once it is being dragged.
  virtual bool scrolls() const { return false; }
  virtual bool dragged() const { return false; }

  bool covers(Vec2 worldPoint) const { return localBox().contains(worldToLocal(worldPoint)); }
  void enteredScene() override;
  void cleanup() override;

 private:
  void startListening();
  bool accepts(Vec2 worldPoint) const;
  Widget* enclosingScroller() const;
  void receive(TouchPhase phase, const Touch& touch);
  void dropPress();

  Handler<TouchPhase, const Touch&> touchHandler_;
  Handler<> clickHandler_;
  Touch lastTouch_;
  std::optional<int> finger_;
  bool touchEnabled_ = false;
  bool enabled_ = true;
  bool swallows_ = true;
  bool pressed_ = false;
  bool listening_ = false;
};

}  // namespace mv

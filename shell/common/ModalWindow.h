// A window over a cover: it pops in, takes one decision, pops out and removes itself.
//
//   addCover([this] { close(); });
//   addPanel("theme/shop/shop.csb");
//   addCaption(button(200, [this] { pay(); close(); }), TextId::Ok, 32);
//   popIn();
#pragma once

#include "core/events/QMEvent.h"
#include "engine/layout/Layout.h"
#include "engine/ui/Button.h"
#include "shell/common/Cover.h"

namespace mv {

class ModalWindow : public QMEvent {
 protected:
  using Callback = std::function<void()>;

  // The first decision is final: after it, neither `touched` nor any button's `pressed` is called.
  Panel* addCover(Callback touched = {}, int opacity = kDimmed);
  // At the window's centre, raised while a banner shows.
  Layout* addPanel(const std::string& layout);
  Layout* panel() const { return panel_; }
  // The panel's button with that tag, given the press feedback.
  Button* button(int tag, Callback pressed);

  void popIn(Callback done = {});
  // Decides, pops out, calls `closed` and removes the window. Only the first call counts.
  void close(Callback closed = {});

  // For a decision that does not close the window at once.
  void decide() { decided_ = true; }
  bool decided() const { return decided_; }

 private:
  Callback untilDecided(Callback callback);

  Layout* panel_ = nullptr;
  bool decided_ = false;
  bool closing_ = false;
};

}  // namespace mv

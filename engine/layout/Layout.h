// A tree of tagged parts from a layout file, with the timeline that moves them. The root has size 0, and
// a screen's layout is centred on it.
//
//   auto* window = addChildAt(make<Layout>("theme/mail/mail.csb"), windowCentre());
//   window->part<Button>(200)->onClick(...);
//   window->play("open", [=] { window->loop("idle"); });
#pragma once

#include <functional>

#include "engine/layout/Parts.h"
#include "engine/layout/Timeline.h"

namespace mv {

class Layout : public Node {
 public:
  using Done = std::function<void()>;

  // A file is parsed once. A missing one is reported as a problem, and the layout stays empty.
  explicit Layout(const std::string& path);

  // The screen's own form of a layout that is made for every screen: with "_iph4", "a/b.csb" is read
  // from "a/b_iph4.csb" where the bake wrote one, because the layout differs on that screen.
  static void setScreenSuffix(std::string suffix);

  template <class T = Node>
  T* part(std::convertible_to<int> auto... tags) {
    return mv::part<T>(this, tags...);
  }

  // Each of these shows its first frame at once and replaces what was playing, with its callback.
  // `done` may start another clip or remove the layout.
  void play(Frames frames, Done done = {});
  void play(std::string_view clip, Done done = {}) { play(timeline_.clip(clip), std::move(done)); }
  void loop(Frames frames);
  void loop(std::string_view clip) { loop(timeline_.clip(clip)); }
  void hold(int frame);

  Frames allFrames() const { return {0, timeline_.lastFrame()}; }
  bool playing() const { return playing_; }
  float frame() const { return frame_; }

 private:
  void animate(float dt) override;
  void start(Frames frames, bool loops, Done done);

  Timeline timeline_;
  Frames range_;
  Done done_;
  float frame_ = 0;
  bool playing_ = false;
  bool loops_ = false;
};

}  // namespace mv

// The figure that waits up the path, takes fright when the runner comes near and dashes on, dropping items.
#pragma once

#include "games/action/winding_path/Figure.h"
#include "games/action/winding_path/Path.h"

namespace mv::winding_path {

class Guide : public Figure {
 public:
  static constexpr int kZ = 21000;

  explicit Guide(Path& path);  // which is to be its parent

  // Once a step, with the runner's place in the window.
  void keepAheadOf(Vec2 runner);

 private:
  void warn();
  void hop();
  void land();
  void maybeThrowOnto(Box& box);

  Path& path_;
  Ref<Box> guideNext_;
  int guideHops_ = 0;
  bool guideReady_ = true;  // not in a hop
  bool warningArmed_ = true;
};

}  // namespace mv::winding_path

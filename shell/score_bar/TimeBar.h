// A gauge with an icon that drains from the right: green, then orange, then flashing red. It hangs from
// its position.
#pragma once

#include <string_view>

#include "engine/nodes/Sprite.h"

namespace mv {

class TimeBar : public Sprite {
 public:
  explicit TimeBar(std::string_view iconPicture);  // full

  void setFraction(float fraction);
  Sprite* fill() const { return fill_; }

 private:
  void showSteady(Color back, Color fill);
  void showFlashing();

  Sprite* fill_;
  bool flashing_ = false;
};

}  // namespace mv

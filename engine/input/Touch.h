// What a node can listen to: fingers one by one, fingers all at once, and tilt.
#pragma once

#include <functional>
#include <span>

#include "engine/base/Geometry.h"

namespace mv {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One finger, in design units of the window.
struct Touch {
  int finger = 0;
  Vec2 position;
  Vec2 previous;
  Vec2 start;

  Vec2 delta() const { return position - previous; }
};

// Asked topmost first. `began` claims the touch by returning true; only then do the others hear of it.
struct TouchListener {
  std::function<bool(const Touch&)> began;  // when absent, every touch is claimed
  std::function<void(const Touch&)> moved;
  std::function<void(const Touch&)> ended;
  std::function<void(const Touch&)> cancelled;
  bool swallows = true;  // a claimed touch reaches nobody further down
};

// Hears of every touch that no one-by-one listener swallowed.
struct MultiTouchListener {
  using Handler = std::function<void(std::span<const Touch>)>;
  Handler began;
  Handler moved;
  Handler ended;
  Handler cancelled;
};

// Called every step with the device's tilt in g; x is positive to the right.
using TiltListener = std::function<void(Vec2)>;

}  // namespace mv

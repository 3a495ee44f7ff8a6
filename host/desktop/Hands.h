// Makes fingers and tilt of whatever the player has: a touch screen, or a mouse and a keyboard.
//
// The mouse is one finger. For a second, Shift keeps the mouse's finger down where it was let go, and
// Space holds one at the pointer's mirror image, across the middle of the window.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "engine/input/Touch.h"

namespace mv {

class Hands {
 public:
  using TouchSink = std::function<void(TouchPhase, int finger, Vec2 position)>;

  explicit Hands(TouchSink sink) : sink_(std::move(sink)) {}

  // Points are in design units.
  void touchScreen(TouchPhase phase, std::int64_t id, Vec2 position);
  void movePointer(Vec2 position);
  void setButton(bool down);
  void setPinKey(bool down);
  void setMirrorKey(bool down);
  void cancelAll();

  // No hand holds a device perfectly level, so a game that takes its first non-zero reading as its base
  // finds it in the keys' first reading. It is too slight to move anything.
  static constexpr Vec2 kAtRest{0, -0.0001f};

  // Once a step, with the direction of the arrow keys: the tilt in g, which follows them smoothly, goes
  // no further than `range` either way and comes back to `kAtRest`.
  Vec2 leanTowards(Vec2 direction, float range = 1);

 private:
  enum class Source { Screen, Mouse, Pinned, Mirror };
  using Key = std::pair<Source, std::int64_t>;
  struct Finger {
    int number = 0;
    Vec2 position;
    Vec2 start;
  };
  static constexpr Key kMouse{Source::Mouse, 0};
  static constexpr Key kPinned{Source::Pinned, 0};
  static constexpr Key kMirror{Source::Mirror, 0};

  void press(Key key, Vec2 position);
  void move(Key key, Vec2 position);
  void lift(Key key);
  int lowestFreeNumber() const;

  TouchSink sink_;
  std::map<Key, Finger> down_;
  Vec2 pointer_;
  Vec2 tilt_;
  bool pinning_ = false;
};

}  // namespace mv

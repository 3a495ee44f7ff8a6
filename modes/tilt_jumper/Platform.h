// A platform's hit box, anchored at its lower left, with its picture in the middle.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv::tilt_jumper {

class Platform : public Node {
 public:
  enum class Kind { Plain, Slow, Fast, Breaking };

  static constexpr float kInset = 10;  // px from the box's top down to the picture's, where things stand

  // The same for every kind.
  static Size boxSize();
  explicit Platform(Kind kind);

  Kind kind() const { return kind_; }
  // The middle of the picture's top edge, in the parent's space.
  Vec2 standPoint() const { return position() + Vec2(width() / 2, height() - kInset); }

  // One step of a moving platform's way from side to side.
  void patrol();
  // Dips under a landing, or breaks.
  void giveWay();
  // True the first time.
  bool markPassed() { return !std::exchange(passed_, true); }

 private:
  Kind kind_;
  Sprite* picture_ = nullptr;
  float speed_;  // px a step, to the right
  bool passed_ = false;
};

}  // namespace mv::tilt_jumper

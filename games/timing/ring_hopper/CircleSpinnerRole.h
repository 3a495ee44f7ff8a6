// A spinning wheel that catches the player on its rim. It is as round as its picture is wide.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv::ring_hopper {

class CircleSpinnerRole : public Sprite {
 public:
  enum class Type { Walled = 1, Slow, Plain, Fast };

  static CircleSpinnerRole* createAtRandom();
  CircleSpinnerRole(Type type, bool small, bool clockwise);

  float speed() const;  // degrees a step
  bool clockwise() const { return clockwise_; }
  bool raisesWalls() const { return type_ == Type::Walled; }

  void turn();

  // Each of these is true only the first time.
  bool visit() { return !std::exchange(visited_, true); }
  bool pass() { return !std::exchange(passed_, true); }
  bool replace() { return std::exchange(replaceable_, false); }

 private:
  Type type_;
  bool clockwise_;
  bool visited_ = false;
  bool passed_ = false;
  bool replaceable_ = true;
};

}  // namespace mv::ring_hopper

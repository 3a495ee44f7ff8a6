// A spinning wheel that catches the player on its rim. It is as round as its picture is wide.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv::ring_hopper {

class CircleSpinnerRole : public Sprite {
 public:
  // The variants of the picture. Only the first raises the walls.
  enum class Type { None = 0, Walled = 1, Slow, Plain, Fast };
  // Its tag.
  enum Spin { kClockwise = 1, kCounterClockwise = 2 };

  // A wheel that stands still until it is given a variant.
  static CircleSpinnerRole* create(const std::string& picture) { return make<CircleSpinnerRole>(picture); }
  explicit CircleSpinnerRole(const std::string& picture);
  // Any variant, in its large picture or its small one, turning either way.
  static CircleSpinnerRole* createAtRandom();

  virtual void dataAssignment();
  void setVariant(Type type, bool small);

  float speed() const { return speed_; }  // degrees a step
  bool clockwise() const { return tag() == kClockwise; }
  bool raisesWalls() const { return type_ == Type::Walled; }

  void turn();

  // Each of these is true only the first time.
  bool visit() { return !std::exchange(visited_, true); }
  // It is named "1" until the player has risen above it, and "2" after.
  bool pass();
  bool replace() { return std::exchange(replaceable_, false); }

 private:
  float speed_ = 0;
  bool visited_ = false;
  Type type_ = Type::None;
  bool replaceable_ = true;  // until it has made way for a new one
  Sprite* inner_ = nullptr;
};

}  // namespace mv::ring_hopper

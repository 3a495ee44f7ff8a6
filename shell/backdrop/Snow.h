// One snowflake. It turns, falls faster and faster, and drifts from side to side with a rest between.
#pragma once

#include "engine/scene/Node.h"

namespace mv {

enum class SnowKind {
  Gentle = 1,  // large slow flakes, in front of a screen
  Flurry = 2,  // small quick ones, as the weather of a backdrop
};

class Snow : public Node {
 public:
  static Snow* create(SnowKind kind) { return make<Snow>(kind); }
  explicit Snow(SnowKind kind) { initData(kind); }

  void fall(float dt);  // one step
  bool isGone() const;
  int shape() const { return shape_; }  // which of the pictures it shows

 private:
  enum class Direction { Left, Right, RestBeforeRight, RestBeforeLeft };

  void initData(SnowKind kind);
  void move();
  void changeTurnCount();

  int shape_ = 0;
  float speed_ = 0;  // px a step
  bool canScale_ = false;
  int turnCount_ = 0;  // steps left of the drift
  int lineCount_ = 0;  // steps left of the rest
  Direction direction_ = Direction::Left;
  SnowKind type_ = SnowKind::Gentle;
};

}  // namespace mv

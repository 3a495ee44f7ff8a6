// The player. His position is the tip of his helmet; he sinks beside the column, and glides up and away
// from it after each dash.
#pragma once

#include "games/timing/column_cutter/BreakLine.h"

namespace mv::column_cutter {

class Breaker : public Node {
 public:
  using E_BreakerState = Side;
  enum class E_BreakerDirection { SlidingLeft, SlidingRight, Still };

  Breaker();

  // The side of the column that he is on.
  virtual E_BreakerState getBreakerState() const { return breakerState_; }
  virtual void setBreakerState(E_BreakerState side) { breakerState_ = side; }
  // The way that he glides, which is that of his speed. Setting it keeps the speed: none stays none.
  virtual E_BreakerDirection getBreakerDirection() const;
  virtual void setBreakerDirection(E_BreakerDirection direction);
  // Whether a tap may dash.
  virtual bool getBreakTurn() const { return breakTurn_; }
  virtual void setBreakTurn(bool canDash) { breakTurn_ = canDash; }

  // Starts a glide of 160 px, which slows to a stop in 0.8 s.
  void setDirection(E_BreakerDirection direction);

  // These are points of the window.
  Vec2 impactPoint() const;  // where a dash would meet the column now
  Vec2 pickPoint() const;
  Vec2 trailPoint() const;
  void placeAt(Vec2 worldPoint) { setPosition(parent()->worldToLocal(worldPoint)); }

  // Leans into a dash, and takes no other until one of the next two follows.
  void dash();
  void crossAt(Vec2 impact);
  void reboundFrom(Vec2 impact);

  void updateData(float /*unused*/ = 0);  // one step

  void die() { picture_->setVisible(false); }
  void revive();

 private:
  void glideFrom(Vec2 impact, float way);

  Sprite* picture_;
  Side breakerState_ = Side::Left;
  bool breakTurn_ = true;
  float tilt_;            // degrees from upright, in a dash
  float slideSpeed_ = 0;  // px/s, rightwards
};

}  // namespace mv::column_cutter

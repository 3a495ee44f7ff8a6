// The player. His position is the tip of his helmet; he sinks beside the column, and glides up and away
// from it after each dash.
#pragma once

#include "games/timing/column_cutter/BreakLine.h"

namespace mv::column_cutter {

class Breaker : public Node {
 public:
  Breaker();

  Side getBreakerState() const { return breakerState_; }
  bool getBreakTurn() const { return breakTurn_; }  // whether a tap may dash

  // These are points of the window.
  Vec2 impactPoint() const;  // where a dash would meet the column now
  Vec2 pickPoint() const;
  Vec2 trailPoint() const;
  void placeAt(Vec2 worldPoint) { setPosition(parent()->worldToLocal(worldPoint)); }

  // Leans into a dash, and takes no other until one of the next two follows.
  void dash();
  void crossAt(Vec2 impact);
  void reboundFrom(Vec2 impact);

  void updateData();  // one step

  void die() { picture_->setVisible(false); }
  void revive();

 private:
  void glideFrom(Vec2 impact, float way);

  Sprite* picture_;
  Side breakerState_ = Side::Left;
  bool breakTurn_ = true;
  float slideSpeed_ = 0;  // px/s, rightwards
};

}  // namespace mv::column_cutter

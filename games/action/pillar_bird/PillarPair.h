// Two pillars, the gap between them and what floats in it. Its origin is the gap's lower left corner.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv::pillar_bird {

class PillarPair : public Node {
 public:
  static constexpr float kGapHeight = 200;

  enum class PickUp { None, Watermelon, Star };

  explicit PillarPair(PickUp pickUp);

  // Boxes and points are the window's.
  bool blocks(const Rect& box) const;
  // What the box has just taken, if anything.
  PickUp take(const Rect& box);
  Vec2 pickUpPosition() const { return prize_->worldPosition(); }

  bool scored = false;
  bool inTheWay = false;  // a continue clears it away

 private:
  Sprite* bottom_ = nullptr;
  Sprite* top_ = nullptr;
  Sprite* prize_ = nullptr;
  PickUp pickUp_;
};

}  // namespace mv::pillar_bird

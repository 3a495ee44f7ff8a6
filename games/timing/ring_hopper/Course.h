// The endless column of wheels and the watermelons between them. It is the node that scrolls, so the
// player and his effects are its children too.
#pragma once

#include "games/timing/ring_hopper/CircleSpinnerRole.h"
#include "shell/play/NodeList.h"

namespace mv::ring_hopper {

class Course : public Node {
 public:
  Course();

  const Node& startRing() const { return *startRing_; }
  CircleSpinnerRole* ringTouching(const Node& player) const;
  Sprite* melonTouching(const Node& player) const;  // the newest, if there are two

  // Turns the wheels, and adds one for one that has sunk out of sight. Answers how many the player has
  // just risen above.
  int advance(float playerY);
  void dropWhatIsFarBelow();

 private:
  void refreshRectangular();

  Node* startRing_ = nullptr;
  NodeList<CircleSpinnerRole> rings_;
  NodeList<Sprite> melons_;
};

}  // namespace mv::ring_hopper

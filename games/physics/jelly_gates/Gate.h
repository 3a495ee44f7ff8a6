// Two bars that close across the window, perhaps with a pick-up above them. Its y is that of their top
// edge once shut, and its tag is its number. Only the left bar has a body: the right one mirrors it.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv::jelly_gates {

class Gate : public Node {
 public:
  enum PickUp { kWatermelon = 1, kStar };  // the tags of those children

  // The one whole bar that the jelly starts on.
  static Gate* createBase();
  // Sliding in from the sides, or swinging up on hinges, in `seconds`.
  static Gate* createObs(float seconds);
  static Gate* createObs2(float seconds);

  void showPassed();

 private:
  enum Side { kLeft, kRight };

  static float inwards(Side side) { return side == kLeft ? 1 : -1; }
  static float edgeX(Side side);

  void addSlidingBar(Side side, float seconds);
  void addHingedBar(Side side, float seconds);
  Sprite* addBar(Side side, int picture, int passedPicture, const Rect& part);
  void maybeAddPickUp();
  static Node* createWatermelon();  // or a star
};

}  // namespace mv::jelly_gates

// One storey: a floor with a hole in it, a spinning obstacle above that, and perhaps a pick-up beside it.
// Its origin is the left end of the floor's underside.
#pragma once

#include "engine/scene/Node.h"

namespace mv::pivot_climber {

class FloorRow : public Node {
 public:
  FloorRow();

  // Whatever is lower in the window than this shrinks away.
  void clearBelow(float windowY);

 private:
  void addFloor();
  static Node* createBox();
  static Node* createWatermelon();
};

}  // namespace mv::pivot_climber

// The long stick that points up and to the right from beyond the lower left corner, and carries the cook
// and what it has caught.
#pragma once

#include "engine/nodes/NineSlice.h"
#include "engine/skeleton/Skeleton.h"

namespace mv::skewer {

class Skewer : public NineSlice {
 public:
  Skewer();

  // Out to the right edge from wherever it is, and back to rest.
  void thrust();
  bool tipTouches(const Node& piece) const;
  // Takes the piece from its parent and threads it on.
  void impale(Node& piece);
  void dazeCook();
  void reviveCook();

 private:
  void addCook();

  Vec2 rest_;
  Node* tipBox_;
  Skeleton* cook_ = nullptr;
};

}  // namespace mv::skewer

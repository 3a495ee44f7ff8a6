// The bar: a plank with a jet at each end. It turns about one end while the jet at the other burns.
#pragma once

#include "engine/layout/Layout.h"
#include "engine/skeleton/Skeleton.h"

namespace mv::pivot_climber {

class Climber : public Node {
 public:
  static constexpr float kHalfLength = 90;

  Climber();

  // Hangs the bar from its other end, just as it stands in `world`, and spins it the other way.
  void swapPivot(Node& world);
  void wreck();
  // Together with its pivot.
  void remove();

 private:
  enum class End { Left, Right };

  End getClimberNode();

  End pivotState_ = End::Left;
  Node* pivotNode_ = nullptr;  // the parent, from the first swap on
  Layout* layoutNode_;
  Skeleton* flameA_;  // right
  Skeleton* flameB_;  // left
};

}  // namespace mv::pivot_climber

// The climber: a figure and its body.
#pragma once

#include "engine/physics/Body.h"
#include "engine/skeleton/Skeleton.h"

namespace mv::shaft_climb {

// Pairs a skeleton child for the looks with a body on the node itself; body() relies on the
// constructor having attached one.
class Tower : public Node {
 public:
  // strike() plays the animation of the same number, so the order counts: Standing is 2.
  enum class Pose { RopeLeft, RopeRight, Standing, Flying, Dead };

  static constexpr Size kBodySize{46, 55};

  Tower();

  Body& body() const { return *bodyOf(*this); }
  void strike(Pose pose) { armature_->play(static_cast<int>(pose)); }
  void die();
  void reviveAt(Vec2 place);

 private:
  Skeleton* armature_;
};

}  // namespace mv::shaft_climb

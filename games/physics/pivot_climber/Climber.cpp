/*
 * Swings a plank about one of its ends and changes ends at each swapPivot(). The turning is done
 * by a bare pivot node in the world, with the climber hung from it so that the chosen end lies on
 * the pivot. Flames and clips follow the end in use, and wreck() halts the pivot where it is.
 */
#include "games/physics/pivot_climber/Climber.h"

#include "games/physics/pivot_climber/Bodies.h"
#include "shell/play/Kit.h"

namespace mv::pivot_climber {
namespace {

constexpr float kTurnSeconds = 2;
constexpr Vec2 kNozzle{12, 0};

enum Part { kPlank = 1, kLeftEnd = 101, kRightEnd = 102 };
enum Flame { kThrust, kIdling };

// The layout's clips.
constexpr char kOnRightEnd[] = "1";
constexpr char kOnLeftEnd[] = "2";
constexpr char kWrecked[] = "3";
constexpr char kHovering[] = "4";

Skeleton* addFlame(Layout& layout, Part end) {
  return layout.part(kPlank, end)->addChildAt(makeSkeleton("climber_huoyan", kThrust), kNozzle, -1);
}

}  // namespace

Climber::Climber()
    : layoutNode_(addChild(make<Layout>("theme/climber/climber.csb"))),
      flameA_(addFlame(*layoutNode_, kRightEnd)),
      flameB_(addFlame(*layoutNode_, kLeftEnd)) {
  layoutNode_->loop(kHovering);
  attachBody(*this, Shape::polygon({{-70, -25}, {-70, 10}, {70, 10}, {70, -25}}), kMasks, kBarTag);
}

// The end's place is worked out while the climber still hangs from the old pivot, which is removed
// last. Taking over the old rotation keeps the plank's slant. With a half-length of 60, a level
// plank at (300, 200) gets its right pivot at (360, 200) and hangs from it at (-60, 0).
void Climber::swapPivot(Node& world) {
  const float side = getClimberNode() == End::Right ? 1 : -1;
  const Vec2 end{side * kHalfLength, 0};
  Node* pivot = world.addChildAt(make<Node>(), world.worldToLocal(localToWorld(end)));
  pivot->setRotation(pivotNode_ ? pivotNode_->rotation() : 0);
  // The right end turns clockwise and the left one anticlockwise, once round in 2 s.
  pivot->run(forever(rotateBy(kTurnSeconds, side * 360)));

  detach();
  pivot->addChildAt(this, -end);
  if (Node* old = std::exchange(pivotNode_, pivot)) old->removeFromParent();
}

// Each call changes `pivotState_` to the other end, so it must be made just once a swap. The flame
// at the pivot idles while the free end thrusts.
Climber::End Climber::getClimberNode() {
  const bool toRight = pivotState_ == End::Left;
  flameA_->play(toRight ? kIdling : kThrust);
  flameB_->play(toRight ? kThrust : kIdling);
  layoutNode_->loop(toRight ? kOnRightEnd : kOnLeftEnd);
  return pivotState_ = toRight ? End::Right : End::Left;
}

void Climber::wreck() {
  // Before the first swap there is no pivot to stop.
  if (pivotNode_) pivotNode_->stopAllActions();
  layoutNode_->play(kWrecked);
  flameA_->setVisible(false);
  flameB_->setVisible(false);
}

// The climber is the pivot's child and goes with it.
void Climber::remove() { (pivotNode_ ? pivotNode_ : this)->removeFromParent(); }

}  // namespace mv::pivot_climber

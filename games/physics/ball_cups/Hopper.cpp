/*
 * Builds the funnel out of fixed slopes and posts, closes it with two turning flaps, and hangs a
 * container on either side above it. Left and right are mirrored by multiplying offsets and angles
 * by the side. setOpen() turns both flaps and switches the minder's movement, so the three stay in
 * step.
 */
#include "games/physics/ball_cups/Hopper.h"

#include "engine/action/Actions.h"
#include "games/physics/ball_cups/Machine.h"
#include "shell/play/Props.h"

namespace mv::ball_cups {
namespace {

constexpr Material kSlippery{.friction = 0.1f};
constexpr float kSlopeHeight = 22.886836f;  // of its middle; the lower end then meets the post's top
constexpr float kOpenAngle = 89.9f;
constexpr float kFlapSeconds = 0.1f;
constexpr Vec2 kPlatform{-158, -100};  // from the centre

enum MinderMovement { kWaiting, kPouring };

}  // namespace

Hopper::Hopper()
    : Sprite("image/HundredBalls/hundredBigCup.png"),
      leftFlap_(addFlap(-1)),
      rightFlap_(addFlap(1)),
      minder_(addChildAt(makeSkeleton("hopper_minder"), size().centre() + kPlatform)) {
  const Vec2 centre = size().centre();
  for (int side : {-1, 1}) {
    addWall(*this, centre + Vec2(side * 135, kSlopeHeight), side * 60,
            Shape::edgeBox({10, 240}, kSlippery, 4), kSlopeMasks);
    addWall(*this, centre + Vec2(side * 35, -58), 0, Shape::edgeBox({10, 50}, kSlippery, 4));
    addBeiZi(centre + Vec2(side * 162, 180));
  }
}

void Hopper::setOpen(bool open) {
  leftFlap_->run(rotateTo(kFlapSeconds, open ? kOpenAngle : 0));
  rightFlap_->run(rotateTo(kFlapSeconds, open ? -kOpenAngle : 0));
  minder_->play(open ? kPouring : kWaiting);
}

Node* Hopper::addFlap(int side) {
  // The box sits 15 px inwards from the node, which makes the flap turn about its outer end. The
  // left node is at -35 and its box reaches from there to -5.
  Node* flap = addWall(*this, size().centre() + Vec2(side * 35, -80), 0,
                       Shape::edgeBox({30, 10}, kSlippery, 3, {side * -15, 0}));
  flap->addChildAt(make<Sprite>("image/HundredBalls/100balls_Baffle.png"), {side * -12, 0})
      ->setFlippedX(side < 0);
  return flap;
}

void Hopper::addBeiZi(Vec2 position) {
  Sprite* container = addChildAt(make<Sprite>("image/HundredBalls/100balls_Container.png"), position);
  const auto addPlate = [container](Vec2 offset, float rotation, Size size) {
    addWall(*container, container->size().centre() + offset, rotation, Shape::edgeBox(size, kSlippery, 2));
  };
  // A lid, two sides and two tilted floor plates, which leave a gap of roughly 48 px in the middle
  // for released balls to drop through.
  addPlate({0, 72}, 0, {142, 5});
  for (int side : {-1, 1}) {
    addPlate({side * 72, 17.5f}, 0, {2, 107});
    addPlate({side * 46, -51}, side * -15, {45, 2});
  }
}

}  // namespace mv::ball_cups

/*
 * Moves the jelly by a speed and an acceleration of its own, and turns a touch with a bar into a
 * result for the caller to act on. A jump sets the speed and each update bends it; nothing here
 * makes the jelly stand again, so the caller must.
 */
#include "games/physics/jelly_gates/Jelly.h"

#include "games/physics/jelly_gates/Bodies.h"
#include "shell/play/Kit.h"

namespace mv::jelly_gates {
namespace {

constexpr Size kBodySize{80, 90};
constexpr float kJumpSpeed = 2000;  // px/s
// Within so many px of a bar's top, the jelly is between the bars.
constexpr float kRisingPinch = 30;
constexpr float kFallingPinch = 20;
constexpr Color kSplashColor{255, 56, 0};

}  // namespace

// Rising, a height of -45 bounces, 0 crushes and 40 does nothing. Falling, 25 lands and -25 does
// nothing, while 10 lands on a gate already passed and crushes in a new one.
Jelly::BarHit Jelly::hitAt(E_Jelly_State state, float height, bool gatePassed) {
  if (state == JELLY_RISE) {
    if (height <= -kRisingPinch) return BarHit::Bounce;
    if (height < kRisingPinch) return BarHit::Crush;
  } else if (state == JELLY_FALL) {
    if (height >= kFallingPinch) return BarHit::Land;
    if (height > -kFallingPinch) return gatePassed ? BarHit::Land : BarHit::Crush;
  }
  return BarHit::Nothing;
}

Jelly::Jelly() {
  armature_ = addChild(makeSkeleton("JellyJump_renwu"));
  armature_->setY(-armature_->height() / 2);
  armature_->onComplete([this](const std::string& name) { movementEnded(name); });
  attachBody(*this, Shape::box(kBodySize), kOverlapOnly, kJellyBody);
}

void Jelly::jump() {
  jellyState_ = JELLY_RISE;
  jellySpeed_ = kJumpSpeed;
}

void Jelly::bounceDown() {
  jellyState_ = JELLY_FALL;
  jellySpeed_ = -jellySpeed_;
}

void Jelly::updateData(float dt) {
  jellySpeed_ = jellyState_ == JELLY_STAND ? 0 : jellySpeed_ + jellyAcc_ * dt;
  // At -5500 px/s² a jump of 2000 px/s turns after about 0.36 s and 364 px, more than the 300
  // between gates.
  if (jellyState_ == JELLY_RISE && jellySpeed_ < 0) jellyState_ = JELLY_FALL;
  shift({0, jellySpeed_ * dt});
}

void Jelly::setArmState(Movement movement) {
  armature_->play(movement == kIdle && randomInt(1, 2) == 2 ? kSwaying : movement);
}

// Told apart by name, as the armature calls them: "2" is the landing, "3" and "4" the two deaths.
void Jelly::movementEnded(const std::string& name) {
  if (name == "2") return setArmState(kIdle);
  if (name != "3" && name != "4") return;
  // The splash goes on the parent, because the jelly itself is hidden next.
  parent()->addChildAt(effects().npcHeadDeath(kSplashColor), position());
  setVisible(false);
}

}  // namespace mv::jelly_gates

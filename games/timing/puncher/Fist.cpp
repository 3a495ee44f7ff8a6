/*
 * Moves the fist up and down between its rest in the head and its full reach, and stretches the
 * arm to follow. punch() sets it going, fly() turns it at the top and makes it ready again at the
 * bottom. The power decides its speed, its looks and what it can strike. Gravity stays zero, so
 * the speed changes only through these methods.
 */
#include "games/timing/puncher/Fist.h"

#include "shell/play/Kit.h"

namespace mv::puncher {
namespace {

constexpr Vec2 kRest{123, 170};  // in the head
// From the rest at 170 this is a way of 620 px: about 40 steps for an ordinary fist, 25 with Fire
// and 73 with Frozen.
constexpr float kFullReach = 790;
constexpr Vec2 kWrist{38, 1};
constexpr float kArmLength = 60;  // px, unstretched
constexpr float kSteelInset = 5;
constexpr float kPowerSeconds = 10;

enum EffectMovement { kFlames, kFrost };

struct Traits {
  float speed;  // px per step
  const char* arm;
};

Traits traitsOf(Power power) {
  constexpr float kPunchSpeed = 15.5f;
  if (power == Power::Fire) return {25.5f, "image/FishFist/FishFist_FireArm.png"};
  if (power == Power::Frozen) return {8.5f, "image/FishFist/FishFist_FrozenArm.png"};
  if (power == Power::Steel) return {kPunchSpeed, "image/FishFist/FishFist_MetalArm.png"};
  return {kPunchSpeed, "image/FishFist/FishFist_Arm.png"};
}

}  // namespace

Fist::Fist()
    : FishFistRole("image/FishFist/FishFist_Fist.png"),
      arm_(addChildAt(makeSprite(traitsOf(Power::None).arm, {0.5f, 1}), kWrist)),
      overlay_(
          addChildAt(make<Sprite>("image/FishFist/FishFist_gangquan.png"), size().centre() + Vec2(-2, 5), 1)),
      fistEffect_(addChildAt(makeSkeleton("dayu_quantou"), {width() / 2, height()}, 1)) {
  setPosition(kRest);
  setPower(Power::None);
}

void Fist::punch() {
  fistReady_ = false;
  velocity_.y = traitsOf(power_).speed;
}

void Fist::fly(float dt) {
  move(dt);
  if (y() > kFullReach) {
    // Back on the limit, the next step down ends below it, so the fist is not turned round a
    // second time.
    setY(kFullReach);
    turnBack();
    sounds().playEffect("music/FishFist/Boxing_back.mp3");
  } else if (y() < kRest.y) {
    setY(kRest.y);
    velocity_.y = 0;
    fistReady_ = true;
  }
  // The arm hangs from the wrist by its top, so it grows downwards: its scale is 1 at rest and
  // (620 + 60) / 60, about 11.3, at full reach.
  arm_->setScaleY((y() - kRest.y + kArmLength) / kArmLength);
}

bool Fist::strikes(const Rect& box) const {
  // An ordinary fist strikes only on its way up. With Steel it strikes at rest and on its way down
  // too, but with a smaller box, 5 px in from each edge of the overlay.
  if (power_ != Power::Steel) return velocity_.y > 0 && worldBox().intersects(box);
  const Rect glove = overlay_->worldBox();
  const Size inner{glove.width - 2 * kSteelInset, glove.height - 2 * kSteelInset};
  return Rect::around(glove.centre(), inner).intersects(box);
}

void Fist::takePower(Power power) {
  setPower(power);
  powerTime_ = kPowerSeconds;
  // Steel and Sway leave a flight under way at its speed; the next punch takes the new one.
  if (power == Power::Fire || power == Power::Frozen) matchSpeedToPower();
}

void Fist::countDownPower(float dt) {
  if (power_ == Power::None) return;
  powerTime_ -= dt;
  if (powerTime_ > 0) return;
  // This is noted before setPower() overwrites power_. Sway acts on the head and has the ordinary
  // speed, so its end needs no change.
  const bool ofTheFist = power_ != Power::Sway;
  setPower(Power::None);
  if (ofTheFist) matchSpeedToPower();
}

void Fist::setPower(Power power) {
  power_ = power;
  arm_->setPicture(traitsOf(power).arm);
  overlay_->setVisible(power == Power::Steel);
  fistEffect_->setVisible(power == Power::Fire || power == Power::Frozen);
  fistEffect_->play(power == Power::Frozen ? kFrost : kFlames);
}

// A fist at rest is sent downwards, which leaves it at rest.
void Fist::matchSpeedToPower() { velocity_.y = traitsOf(power_).speed * (velocity_.y > 0 ? 1 : -1); }

void Fist::scorch() {
  tint(kBlack);
  fistEffect_->setVisible(false);
}

void Fist::tint(Color color) {
  setColor(color);
  arm_->setColor(color);
}

}  // namespace mv::puncher

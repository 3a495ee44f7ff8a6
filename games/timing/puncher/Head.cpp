#include "games/timing/puncher/Head.h"

#include "shell/play/Kit.h"

namespace mv::puncher {
namespace {

constexpr float kChinY = 50;
constexpr float kSpeed = 8;        // px per step
constexpr float kSwayReach = 100;  // px to either side

}  // namespace

Head::Head()
    : FishFistRole("image/FishFist/FishFist_Head.png"),
      face_(addChildAt(makeSkeleton("puncher_face"), {width() / 2, 0})) {
  setAnchor({0.5f, 0});
  setPosition({windowWidth() / 2, kChinY});
  velocity_.x = kSpeed;
}

void Head::slide(float dt, bool swaying) {
  move(dt);
  if (swaying) keepWithin(swayCentreX_ - kSwayReach, swayCentreX_ + kSwayReach);
  keepWithin(width() / 2, windowWidth() - width() / 2);
}

// It heads inwards rather than turning round: two bounds may be passed in one step.
void Head::keepWithin(float left, float right) {
  if (x() > right) velocity_.x = -kSpeed;
  if (x() < left) velocity_.x = kSpeed;
  setX(std::clamp(x(), left, right));
}

void Head::setMood(Mood mood) { face_->play(static_cast<int>(mood)); }

}  // namespace mv::puncher

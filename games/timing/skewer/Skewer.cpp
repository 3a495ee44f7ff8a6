/*
 * Slides a slanted stick along its own slope, moving only its blunt end: the tip, the cook and the
 * threaded pieces are children and ride along. A thrust runs out and back, tipTouches tests a box
 * at the tip, and impale hangs a piece on the stick.
 */
#include "games/timing/skewer/Skewer.h"

#include "core/util/Collision.h"
#include "shell/play/Kit.h"

namespace mv::skewer {
namespace {

constexpr char kStickPicture[] = "image/MakeTusok/MTTF_Stick_1.png";
constexpr char kTipPicture[] = "image/MakeTusok/MTTF_Stick_2.png";

constexpr float kSlant = 37;  // degrees above the horizontal
constexpr float kSlantCosine = 0.79863554f;
constexpr float kSlantTangent = 0.753554f;
constexpr Vec2 kThrustEnd{-100, 200};  // of the blunt end, when the tip is at the window's right edge
constexpr float kRestingTipX = 200;
constexpr float kThrustSpeed = 2000;  // px/s along x
constexpr float kReturnSpeed = 1500;  // px/s along x
constexpr float kTipBoxStretch = 5;
constexpr int kTipBoxTag = 10;
constexpr float kBareTip = 100;     // px that no piece is threaded on
constexpr float kCookFromTip = 58;  // px; he rides on the bare part

enum CookMovement { kIdle, kLunge, kCheer, kDazed };

// Backs the blunt end down the slope until the tip's x is 200. In a window 640 wide the stroke is
// 440, so x is -100 - 440 = -540.
Vec2 restPosition() {
  const float stroke = windowWidth() - kRestingTipX;
  return kThrustEnd - Vec2(stroke, stroke * kSlantTangent);
}

}  // namespace

Skewer::Skewer()
    : NineSlice(kStickPicture),
      rest_(restPosition()),
      tipBox_(addChild(make<Sprite>(kStickPicture), 0, kTipBoxTag)) {
  setSize({(windowWidth() - kThrustEnd.x) / kSlantCosine, height()});
  setAnchor({0, 0.5f});
  setRotation(-kSlant);
  setPosition(rest_);

  tipBox_->setScaleX(kTipBoxStretch);
  tipBox_->setPosition({width() - tipBox_->width() * kTipBoxStretch / 2, height() / 2});
  // Turned back by the slant, so that this picture stands upright in the window.
  addChildAt(make<Sprite>(kTipPicture), {width(), height() / 2}, 1)->setRotation(kSlant);
  addCook();
}

void Skewer::addCook() {
  cook_ = addChildAt(makeSkeleton("cook", kIdle), {width() - kCookFromTip, height()}, 1);
  cook_->onComplete([this](const std::string&) { cook_->play(kIdle); });
}

void Skewer::dazeCook() { cook_->play(kDazed); }

void Skewer::reviveCook() { cook_->play(kIdle); }

void Skewer::thrust() {
  cook_->play(kLunge);
  stopAllActions();
  // Timed from the present x, so a thrust begun on the way back keeps its speed. From rest, 640
  // wide, it takes 440 / 2000 = 0.22 s. The clamp rules out a negative duration.
  run(sequence(moveTo(std::max(0.f, kThrustEnd.x - x()) / kThrustSpeed, kThrustEnd),
               moveTo((kThrustEnd.x - rest_.x) / kReturnSpeed, rest_)));
}

bool Skewer::tipTouches(const Node& piece) const { return spriteCollision(tipBox_, &piece); }

void Skewer::impale(Node& piece) {
  piece.removeFromParent();
  addChildAt(&piece, {width() - randomReal(kBareTip, windowWidth() / 2), height() / 2});
  piece.run(rotateTo(0.5f, 90));
  cook_->play(kCheer);
}

}  // namespace mv::skewer

/*
 * Moves the jumper step by step and dresses him in flying gear. The sprite itself is transparent
 * and serves for position and contact, while the skeleton on it shows the poses and carries the
 * gear. Height comes from the motion object and sideways speed from smoothed tilt readings.
 * comesDownOn merely answers; bounce and takeOff are what change the motion.
 */
#include "modes/tilt_jumper/Jumper.h"

#include "engine/nodes/FrameAnimation.h"
#include "modes/tilt_jumper/Item.h"
#include "shell/play/Kit.h"

namespace mv::tilt_jumper {
namespace {

enum Movement { kRise = 1, kFall };

constexpr float kFigureScale = 0.808f;
constexpr float kGearScale = 1.2f;
constexpr Size kPropellerFrame{94, 64};
constexpr float kNozzles[] = {23, 73};  // px from the rocket's left edge
constexpr float kWarningSeconds = 0.5f;

// A steady tilt settles at 30 px a step for each g.
constexpr double kTiltKept = 0.4;
constexpr double kTiltGain = 18;

constexpr float kSideMargin = 20;    // px
constexpr double kDeepestSink = 20;  // px that his feet may be under a surface
constexpr double kFeetBelow = 0.45;  // his middle, as a share of his height

}  // namespace

Jumper::Jumper() : Sprite("image/ModeDoodle36/sBall01.png") {
  setOpacity(0);
  figure_ = addChildAt(makeSkeleton("feitian_ren", kRise), {width() / 2, 0}, 1);
  figure_->setAnchor({0.5f, 0});
  figure_->setScale(kFigureScale);
  // The gear hangs on the figure and is placed by its box, so the figure has to exist first.
  addGear();
}

void Jumper::addGear() {
  const Size figure = figure_->box().size();
  const float middle = figure.width / 2 - 33;
  propeller_ = figure_->addChildAt(make<Sprite>(kPropellerPicture, Rect({}, kPropellerFrame)),
                                   {middle, figure.height + 16}, 1);
  rocket_ = figure_->addChildAt(make<Sprite>("image/ModeDoodle36/DoodleJump_Rocket_2.png"),
                                {middle, figure.height / 2 + 18}, -1);
  for (const float x : kNozzles) rocket_->addChildAt(makeSkeleton("climber_huoyan"), {x, 0}, -1);
  for (Sprite* gear : {propeller_, rocket_}) {
    gear->setScale(kGearScale);
    gear->setVisible(false);
  }
}

void Jumper::bounce(float speed) {
  motion_.launch(speed);
  posePending_ = true;
  figure_->play(kRise);
}

void Jumper::takeOff(Gear gear, float speed, float seconds) {
  bounce(speed);
  motion_.fly(speed);
  Sprite* worn = gear == Gear::Propeller ? propeller_ : rocket_;
  worn->setVisible(true);
  // For 3 s of flight it waits 2.5 s and blinks for the last 0.5 s, so the flight must last at
  // least 0.5 s. The gear is put away by jumpAfresh, not here.
  worn->run(sequence(delay(seconds - kWarningSeconds), blink(kWarningSeconds, 5)));
  if (gear == Gear::Propeller) {
    worn->run(forever(animateFrames(0.03f, kPropellerPicture, stripOf(3, kPropellerFrame))));
  }
}

void Jumper::jumpAfresh() {
  for (Sprite* gear : {propeller_, rocket_}) {
    // The propeller's frames loop without end, so hiding it alone would leave them running.
    gear->stopAllActions();
    gear->setVisible(false);
  }
  motion_.launch(Motion::kJumpSpeed);
}

void Jumper::moveVertically() {
  // The flag lets the fall pose start once per bounce, at the first step without a rise, instead
  // of restarting at each step.
  if (!motion_.rising() && std::exchange(posePending_, false)) figure_->play(kFall);
  shift({0, motion_.step()});
}

void Jumper::onAcceleration(float tiltInG) {
  // From rest, a steady 1 g gives 18, 25.2, then 28.08, closing in on 30.
  tiltSpeed_ = static_cast<float>(kTiltKept * tiltSpeed_ + kTiltGain * tiltInG);
}

void Jumper::moveSideways() {
  shift({tiltSpeed_, 0});
  // Leaving by one side brings him in at the other. The next test is strict, so standing exactly
  // at the window's width doesn't send him back.
  if (x() < 0) setX(windowWidth());
  if (x() > windowWidth()) setX(0);
}

bool Jumper::comesDownOn(const Node& thing, float surface, float span) const {
  const bool overIt = x() > thing.x() - kSideMargin && x() < thing.x() + span + kSideMargin;
  // For a thing at 200 with its surface 40 up and a jumper 100 high, his middle stands at 285, and
  // 265 is the lowest that still counts.
  const bool highEnough = y() >= thing.y() + kFeetBelow * height() + surface - kDeepestSink;
  return motion_.falling() && overIt && highEnough && thing.box().intersects(box());
}

}  // namespace mv::tilt_jumper

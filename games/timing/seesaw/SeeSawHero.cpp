/*
 * Integrates a rider's vertical speed on each update: standing clears it, otherwise gravity and a
 * dive lower it, and Rising turns to Falling once it is negative.
 */
#include "games/timing/seesaw/SeeSawHero.h"

#include "shell/play/Kit.h"

namespace mv::seesaw {
namespace {

using enum SeeSawHero::E_Hero_State;

constexpr float kDiveAcc = 5000;         // px/s², on top of gravity
constexpr float kTrailSpeed = -300;      // px/s
constexpr float kSomersaultSpeed = 100;  // px/s; slower than this is the top of the flight

}  // namespace

SeeSawHero::SeeSawHero(const Node& world)
    : Skeleton("seesaw_renwu"),
      world_(world),
      trail_(addChildAt(makeSkeleton("seesaw_tuowei"), {0, 50}, -1)) {}

void SeeSawHero::become(E_Hero_State state) {
  state_ = state;
  setHeroState(state);
}

void SeeSawHero::updateData(float dt, bool touchHeld) {
  if (is(Standing)) {
    upSpeed_ = 0;
    hideTrail();
  } else {
    upSpeed_ -= accSpeed_ * dt;
    if (touchHeld || is(Dead)) dive(dt);
    if (is(Rising)) somersaultAtTheTop();
  }
  if (is(Rising) && upSpeed_ < 0) become(Falling);
  shift({0, upSpeed_ * dt});
  trail_->setRotation(-rotation());
}

void SeeSawHero::dive(float dt) {
  upSpeed_ -= kDiveAcc * dt;
  // Truncated to whole degrees, so a finished turn of 360 counts as upright too.
  const bool upright = static_cast<int>(rotation()) % 360 == 0;
  trail_->setVisible(is(Falling) && upSpeed_ < kTrailSpeed && upright);
}

void SeeSawHero::somersaultAtTheTop() {
  // A lost draw leaves rotaState_ false, so later frames draw again until the rider falls: about
  // 0.1 s from 100 px/s.
  if (rotaState_ || upSpeed_ >= kSomersaultSpeed || getHeroHeight() <= windowHeight()) return;
  rotaState_ = randomInt(0, 1) == 1;
  if (rotaState_) run(easeSineOut(rotateBy(0.2f, 360)));
}

}  // namespace mv::seesaw

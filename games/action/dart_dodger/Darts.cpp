/*
 * Adds a vertical toss to whatever actions move the dart, and drops fading copies behind it.
 * Without a toss, speed and gravity stay 0 and update() only leaves the trail.
 */
#include "games/action/dart_dodger/Darts.h"

#include "engine/action/Actions.h"

namespace mv::dart_dodger {
namespace {

constexpr float kTossedFromY = -100;
constexpr float kTossSpeed = 700;        // px/s
constexpr float kTossGravity = 300;      // px/s²
constexpr float kTrailInterval = 0.02f;  // s
constexpr float kTrailSeconds = 0.2f;

}  // namespace

void Darts::tossFromBelow() {
  // Replaces the height set before. From -100 the dart rises for 700 / 300, about 2.3 s, to about
  // 717.
  setY(kTossedFromY);
  speedY_ = kTossSpeed;
  gravityY_ = kTossGravity;
}

void Darts::update(float dt) {
  trailTimer_ -= dt;
  speedY_ -= dt * gravityY_;
  shift({0, dt * speedY_});
  if (trailTimer_ < 0) leaveTrail();
}

void Darts::leaveTrail() {
  trailTimer_ = kTrailInterval;
  // Added to the dart's parent, so that a copy stays where it was left instead of travelling with
  // the dart.
  Sprite* copy = parent()->addChildAt(make<Sprite>(picture()), position());
  copy->setRotation(rotation());
  copy->setOpacity(70);
  copy->setScale(0.85f);
  copy->run(sequence(together(fadeOut(kTrailSeconds), scaleTo(kTrailSeconds, 0.5f)), removeSelf()));
}

}  // namespace mv::dart_dodger

/*
 * Sets up the climber's figure and body, and switches the body's contacts off at death and on
 * again at a revive.
 */
#include "games/physics/shaft_climb/Tower.h"

#include "games/physics/shaft_climb/Bodies.h"
#include "shell/play/Kit.h"

namespace mv::shaft_climb {

Tower::Tower() : armature_(addChild(make<Skeleton>("Tower_renwu"))) {
  strike(Pose::Standing);
  attachBody(*this, Shape::box(kBodySize), kClimber);
  body().angularDamping = 0.9f;
  body().angularSpeedLimit = 20;
}

void Tower::die() {
  strike(Pose::Dead);
  // Category and collision stay, so the floor still blocks the body; reviveAt() restores the
  // contact test.
  body().masks.contactTest = kNoContacts;
}

void Tower::reviveAt(Vec2 place) {
  strike(Pose::Standing);
  setPosition(place);
  body().masks = kClimber;
  body().force = {};
  body().velocity = {};
  showRevival(*armature_);
}

}  // namespace mv::shaft_climb

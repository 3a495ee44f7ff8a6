/*
 * Moves a car one step at each update. A lapping car keeps a phase, counted in laps, which its
 * speed moves on and the ellipse turns into a place and a heading; a crossing car just drops by a
 * fixed number of px. The player's speed follows the pedals first, while other cars keep the one
 * they were given.
 */
#include "games/physics/loop_drive/Driver.h"

#include "shell/play/Kit.h"

namespace mv::loop_drive {
namespace {

// Laps a second.
constexpr float kSlowest = 0.08f;
constexpr float kCruising = 0.3f;
constexpr float kSkidsFrom = 0.4f;
constexpr float kSmokesFrom = 0.5f;
constexpr float kFastest = 0.7f;
constexpr float kSpeedStep = 0.01f;

constexpr float kBrakeFactor = 0.95f;  // of the speed, each step
constexpr int kStartingLaps = 10000;   // so that the phase of a car that goes backwards stays positive
constexpr int kSmokeZ = 10;

}  // namespace

Vec2 _lrTuoyuanConfig::pointAt(float phase) const {
  const Vec2 turn = Vec2::atAngle(2 * kPi * (phase - std::floor(phase)));
  // A focal distance of 0 gives a circle; it must not exceed the half width, or the root is of a
  // negative number.
  const float halfHeight = std::sqrt(halfWidth * halfWidth - focalDistance * focalDistance);
  // Phase 1.75 turns by 270 degrees, so x adds 0 and y takes off the half height: the bottom.
  return centre + Vec2(-halfWidth * turn.x, halfHeight * turn.y);
}

float _lrTuoyuanConfig::headingAt(Vec2 point) const {
  // A right angle to the line to the centre is the exact direction on a circle: at the top this
  // gives 0, to the right.
  return toDegrees((centre - point).rotated(kPi / 2).angle());
}

Driver::Driver(std::string_view picture, const _lrTuoyuanConfig& path, Role role)
    : Sprite(picture), path_(path), role_(role), fallSpeed_(randomReal(2.5f, 5)) {
  if (crosses()) {
    setPosition({windowWidth() / 2, windowHeight()});
    setRotation(90);
  } else {
    after(0.01f, "place", [this] { takePlace(); });
  }
}

void Driver::takePlace() {
  if (role_ != Role::Player) phase_ = kStartingLaps + random48() % 100;
  updatePos(1.f / 60);
}

void Driver::updatePos(float dt) {
  if (crosses()) return shift({0, -fallSpeed_});
  if (role_ == Role::Player) followPedals();
  phase_ += dt * (role_ == Role::Anticlockwise ? -curSpeed_ : curSpeed_);
  setPosition(path_.pointAt(phase_));
  setRotation(180 - path_.headingAt(position()));
}

void Driver::followPedals() {
  switch (speedMode_) {
    // The speed settles into steps between about 0.3 and 0.31.
    case SpeedMode::Normal: curSpeed_ += curSpeed_ <= kCruising ? kSpeedStep : -kSpeedStep; break;
    case SpeedMode::Throttle:
      curSpeed_ = std::min(curSpeed_ + kSpeedStep, kFastest);
      if (curSpeed_ >= kSmokesFrom) leaveSmoke();
      break;
    case SpeedMode::Brake:
      curSpeed_ = std::max(curSpeed_ * kBrakeFactor, kSlowest);
      // Braking from 0.7 leaves marks for ten steps: the tenth gives 0.42, the next 0.398.
      if (curSpeed_ >= kSkidsFrom) leaveSkidMark();
      break;
  }
}

void Driver::leaveSmoke() {
  addParticles(*parent(), "image/LoopDrive/effect/car_yan.plist", position(), kSmokeZ)
      ->run(sequence(delay(0.15f), removeSelf()));
}

void Driver::leaveSkidMark() {
  Sprite* mark =
      parent()->addChildAt(make<Sprite>(themed("image/LoopDrive/%s/Loopdriver_Brakeline_1.png")), position());
  mark->setRotation(rotation() + 90);
  mark->run(sequence(delay(0.5f), removeSelf()));
}

}  // namespace mv::loop_drive

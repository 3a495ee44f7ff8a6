/*
 * Shows how the car is faring through a bobbing body, a smoking exhaust and the driver's movement.
 * stall() halts the first two, crash() builds on it with another driver movement, and revive()
 * sets all three going again.
 */
#include "games/physics/hill_car/CarBody.h"

#include "engine/particles/Particles.h"
#include "shell/play/Kit.h"

namespace mv::hill_car {
namespace {

enum ActionTag { kShake = 1, kShine };
enum DriverMovement { kDriving, kStranded, kKnockedOut };

constexpr Vec2 kExhaust{-2.6f, 0.5f};
constexpr Vec2 kSeat{66, 64};
constexpr Color kLowFuelTint{255, 128, 128};

}  // namespace

CarBody::CarBody()
    : Sprite("image/DriveCar/Car_Carbody.png"), driver_(addChildAt(makeSkeleton("car_driver"), kSeat, -1)) {
  setAnchor({0.5f, 0.3f});
  StartSmoke();
  StartShakeCar();
}

void CarBody::stall() {
  StopShakeCar();
  StopSmoke();
  driver_->play(kStranded);
}

void CarBody::crash() {
  stall();
  driver_->play(kKnockedOut);
}

void CarBody::revive() {
  showRevival(*this, size().centre());
  StartSmoke();
  StartShakeCar();
  StopShineNoOil();
  driver_->play(kDriving);
}

void CarBody::StartSmoke() {
  if (smoke_) return;
  auto* smoke = make<Particles>("image/DriveCar/car_yan.plist");
  smoke->setSpace(ParticleSpace::Relative);
  smoke_ = addChildAt(smoke, kExhaust);
}

void CarBody::StopSmoke() {
  // Emptying the pointer lets StartSmoke() make a new exhaust later, and a second stop does
  // nothing.
  if (smoke_) std::exchange(smoke_, nullptr)->removeFromParent();
}

void CarBody::StartShakeCar() { run(bobbing(0.4f, -10), kShake); }

void CarBody::StopShakeCar() {
  stopAction(kShake);
  // The bobbing can be cut off midway, so the body is put back at the origin of its chassis node.
  setPosition({});
}

void CarBody::StartShineNoOil() {
  run(forever(sequence(tintTo(0.5f, kLowFuelTint), tintTo(0.5f, kWhite))), kShine);
}

void CarBody::StopShineNoOil() {
  stopAction(kShine);
  setColor(kWhite);
}

}  // namespace mv::hill_car

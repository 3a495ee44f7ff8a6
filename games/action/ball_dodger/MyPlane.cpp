/*
 * Turns the plane towards its target heading at a limited speed and works its turret, fire and
 * charged shot. A weapon enters `weapons_` when it starts, and the last step of its own action
 * sequence takes it out, which is what lets it start again. Timers and delayed calls do the
 * firing; bullets, fire and the charged shot are handed to the layer and not kept here.
 */
#include "games/action/ball_dodger/MyPlane.h"

#include "games/action/ball_dodger/GameCharlesLayer.h"
#include "games/action/ball_dodger/Heading.h"
#include "shell/play/Kit.h"

namespace mv::ball_dodger {
namespace {

constexpr float kTurnSpeed = 480;       // degrees/s
constexpr float kShotInterval = 0.1f;   // s, of the gun and of the fire
constexpr float kTurretUnfolds = 0.9f;  // s
constexpr int kGunRepeats = 91;
constexpr int kFireRepeats = 70;
constexpr int kCasingPercent = 81;     // of the shots
constexpr float kMuzzle = 100;         // px from the plane's centre
constexpr float kBulletRange = 1400;   // px
constexpr float kBulletFlight = 1.5f;  // s
constexpr float kChargeTime = 1;       // s
constexpr Color kChargeColor{0, 125, 250};
constexpr int kSparksTag = 111;
constexpr int kEffectZ = 10;

}  // namespace

MyPlane::MyPlane(GameCharlesLayer& game) : Sprite("image/Charles/charles_plane.png"), game_(game) {
  startUpdates();
}

// Wraps the present angle into 0 to 359, then shifts the target by a full turn if the way there is
// longer than half a turn. At 350 with a heading of 10 the target becomes 370, so the plane turns
// 20 degrees on instead of 340 back.
void MyPlane::setRotateAngle(float heading) {
  currentAngle_ = (static_cast<int>(currentAngle_) % 360 + 360) % 360;
  targetAngle_ = heading;
  if (std::abs(heading - currentAngle_) > 180) targetAngle_ += heading > currentAngle_ ? -360 : 360;
}

void MyPlane::update(float dt) {
  const float step = kTurnSpeed * dt;
  // Limits the turn to one step without overshooting the target: 8 degrees at 60 steps a second.
  currentAngle_ = std::clamp(targetAngle_, currentAngle_ - step, currentAngle_ + step);
  setRotation(currentAngle_);
}

void MyPlane::addItem(ItemKind weapon) {
  if (std::ranges::count(weapons_, weapon) > 0) return;
  weapons_.push_back(weapon);
  if (weapon == kTurret) startTurret();
  if (weapon == kFire) startFire();
  if (weapon == kChargedShot) startCharge();
}

Action MyPlane::release(ItemKind weapon) {
  return call([this, weapon] { std::erase(weapons_, weapon); });
}

void MyPlane::startTurret() {
  // The sequence below does not undo this; moving again takes a call of setCanMove().
  canMove_ = false;
  game_.placeItem(kTurret, position());
  const Action openFire = call([this] {
    every(
        kShotInterval, "gun", [this] { shootGun(); }, kGunRepeats);
  });
  run(sequence(delay(kTurretUnfolds), openFire, delay(kGunRepeats * kShotInterval - kTurretUnfolds),
               release(kTurret)));
}

void MyPlane::shootGun() {
  const Vec2 aim = towards(rotation());
  auto* bullet = make<Sprite>(themed("image/Charles/theme_%s/charles_bullet.png"));
  bullet->setRotation(targetAngle_);
  bullet->setPosition(position() + aim * kMuzzle);
  game_.addBullet(bullet);
  // From 100 to 1400 px out, so 1300 px in 1.5 s, or about 867 px/s.
  bullet->run(sequence(moveTo(kBulletFlight, position() + aim * kBulletRange),
                       call([bullet] { GameCharlesLayer::deleteBullet(bullet); })));

  if (random48() % 100 < kCasingPercent)
    addChildAt(effects().playOnce("Charles_danke", randomInt(0, 2)), {-10, 0}, kEffectZ);
}

void MyPlane::startFire() {
  // 70 shots at 0.1 s fill the 7 s after which the weapon is freed, so the count must follow the
  // fire's lifetime in `kItemRules`.
  every(
      kShotInterval, "fire", [this] { shootFire(); }, kFireRepeats);
  run(sequence(delay(ruleOf(kFire).lifeTime), release(kFire)));
}

void MyPlane::shootFire() { game_.placeItem(kFire, position()); }

void MyPlane::startCharge() {
  auto* charge = make<Sprite>(kBallPicture);
  const Vec2 nose{width() / 2, width() / 2 + charge->width() / 2 + 15};
  charge->setColor(kChargeColor);
  charge->setScale(0);
  addChildAt(charge, nose)->run(sequence(scaleTo(kChargeTime, 2), removeSelf()));

  auto* sparks = addChild(make<Particles>("image/Charles/effect/Charles_xuli.plist", kChargeColor), kEffectZ,
                          kSparksTag);
  sparks->setPosition(nose);
  sparks->removeWhenFinished();

  // Position and heading are read when the charge is complete, so the shot takes account of moves
  // and turns made meanwhile.
  const Action letGo = call([this] {
    removeChild(kSparksTag);
    game_.placeItem(kChargedShot, position(), targetAngle_);
  });
  run(sequence(delay(kChargeTime), letGo, release(kChargedShot)));
}

}  // namespace mv::ball_dodger

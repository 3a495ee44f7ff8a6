/*
 * Gives each kind of pick-up its look, its motion and its reach, all chosen by itemId_. The game
 * drives it: start once it is placed, advance in each step, hits for the balls, and deleteSelf
 * when it leaves play. The width set while the look is built also decides how far it strikes. The
 * predator alone moves itself, on its own timer, and asks the game for the balls.
 */
#include "games/action/ball_dodger/Item.h"

#include "engine/nodes/FrameAnimation.h"
#include "games/action/ball_dodger/GameCharlesLayer.h"
#include "games/action/ball_dodger/Heading.h"
#include "shell/play/Kit.h"

namespace mv::ball_dodger {
namespace {

constexpr float kExtraReach = 10;       // px beyond its own radius
constexpr float kShotSpeed = 15;        // px a step
constexpr float kLaserSpeed = 5;        // px a step
constexpr float kBeamBehind = 50;       // px from the laser's position back to the beam's left edge
constexpr float kBeamWidth = 15;        // px
constexpr float kPounceTime = 0.15f;    // s
constexpr float kPounceBeyond = 26;     // px past the prey
constexpr float kPredatorSight = 1000;  // px

enum TurretMovement { kUnfold, kFiring, kFold };

Action spinning(float degreesPerTick) { return forever(rotateBy(0.05f, degreesPerTick)); }

}  // namespace

Item::Item(GameCharlesLayer& game, ItemKind id)
    : game_(game),
      itemId_(id),
      lifeTime_(ruleOf(id).lifeTime),
      moveWithPlayer_(ruleOf(id).moveWithPlayer),
      isStatic_(ruleOf(id).isStatic) {
  setPassesOpacity(true);
  if (id == kTurret) {
    addTurret();
  } else if (id == kFire) {
    addStrip("image/Charles/effect/Charles_huo_1.png", 6, {32, 64}, 70);
  } else if (id == kPredator) {
    soundId_ = sounds().playEffect("music/Charles/Charles_pixel.mp3");
    addStrip("image/Charles/effect/Charles_chi_1.png", 4, {90, 90}, 80);
  } else {
    addPicture();
  }
}

void Item::addTurret() {
  armature_ = addChild(makeSkeleton("Charles_daodan", kUnfold));
  // Unfolding ends in firing, and each finished round of firing starts the next.
  armature_->onComplete([this](const std::string&) { armature_->play(kFiring); });
  setSize({174, 174});
}

void Item::addStrip(const char* picture, int frames, Size frame, float diameter) {
  addChild(make<Sprite>(picture, Rect({}, frame)))
      ->run(forever(animateFrames(0.1f, picture, stripOf(frames, frame))));
  // Not the frame's size but the circle that hits uses.
  setSize({diameter, diameter});
}

void Item::addPicture() {
  const std::string folder = itemId_ == kSaw ? themed("image/Charles/theme_%s/") : "image/Charles/";
  Sprite* picture = addChild(make<Sprite>(folder + format("charles_splash_%d.png", itemId_)));
  setSize(picture->size());
  switch (itemId_) {
    case kWeb: setScale(2); break;
    case kSaw: spinSaw(); break;
    case kShield:
    case kBlast: run(forever(sequence(fadeTo(0.4f, 125), fadeTo(0.4f, 255)))); break;
    case kLaser: picture->setAnchor({1, 0.5f}); break;
    case kBomb:
      setScale(0);
      run(sequence(scaleTo(0.2f, 1),
                   call([this] { run(forever(sequence(scaleTo(0.4f, 0.8f), scaleTo(0.4f, 1)))); })));
      break;
    default: break;
  }
}

// It slows down for its last second and a half, as a warning.
void Item::spinSaw() {
  setScale(0);
  run(scaleTo(0.1f, 1));
  run(spinning(70));
  // With a life of 8 s this comes at 6.5 s. The spin drops from 70 to 45 degrees a tick, and the
  // saw has shrunk away by 7.9 s, just before the game removes it.
  after(lifeTime_ - 1.5f, "run down", [this] {
    stopAllActions();
    run(spinning(45));
    run(sequence(delay(1.3f), scaleTo(0.1f, 0)));
  });
}

void Item::start() {
  if (itemId_ == kPredator) every(kPounceTime, "hunt", [this] { updateMove(); });
}

void Item::advance(const Node& plane) {
  // Only the turret has an armature to turn; the other kinds keep their own rotation.
  refreshRotate(plane.rotation());
  if (getMoveWithPlayer()) {
    setPosition(plane.position());
  } else if (!getIsStatic()) {
    shift(itemId_ == kLaser ? Vec2(kLaserSpeed, 0) : towards(rotation()) * kShotSpeed);
  }
}

void Item::refreshRotate(float degrees) {
  if (armature_) armature_->setRotation(degrees);
}

bool Item::hits(const Node& ball) const {
  if (itemId_ == kWeb) return false;
  if (itemId_ == kLaser) {
    // At x = 200 the beam covers 150 to 165, over the window's whole height.
    return Rect(x() - kBeamBehind, 0, kBeamWidth, windowHeight())
        .intersectsCircle(ball.position(), ball.width() / 2);
  }
  // Counts to the ball's centre. The turret, 174 px wide, reaches 87 + 10 = 97 px; a bomb still
  // growing reaches less.
  return position().distanceTo(ball.position()) <= width() / 2 * scaleX() + kExtraReach;
}

void Item::updateMove() {
  // The item may be destroyed by this call, so nothing may touch it afterwards.
  if (game_.stones().empty()) return game_.removeItemHeart(this);

  const Stone* prey = nullptr;
  float nearest = kPredatorSight;
  for (const Stone* stone : game_.stones()) {
    const float distance = position().distanceTo(stone->position());
    if (distance > nearest) continue;
    nearest = distance;
    prey = stone;
  }
  if (!prey) return;

  const Vec2 way = prey->position() - position();
  // Angles count anticlockwise and rotation clockwise, hence the sign.
  setRotation(-toDegrees(way.angle()));
  run(moveTo(kPounceTime, prey->position() + way.normalized() * kPounceBeyond));
}

void Item::deleteSelf() {
  if (itemId_ == kTurret) {
    armature_->play(kFold);
    // Until then it only shows: the game took it from items_ before calling this.
    armature_->onComplete([this](const std::string&) { removeFromParent(); });
  } else if (itemId_ == kWeb) {
    run(sequence(scaleTo(0.1f, 0), removeSelf()));
  } else {
    removeFromParent();
  }
}

void Item::cleanup() {
  // Zeroed so that a second cleanup stops nothing.
  if (soundId_) sounds().stopEffect(std::exchange(soundId_, 0));
}

}  // namespace mv::ball_dodger

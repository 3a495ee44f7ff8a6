/*
 * Runs a step in a fixed order: the free crosshair moves by the last tilt reading, a bird may
 * spawn, a spent lock is released, a new one is sought, and then the birds move and those out of
 * sight leave. A lock makes the crosshair a child of the bird, so that it rides along;
 * setAimType() undoes this and has to run before that bird is removed. From the last lost life
 * until a revival is complete, halted_ blocks aiming, shooting and further losses, while birds go
 * on flying and spawning.
 */
#include "games/action/owl_shoot/DuckShakeGame.h"

#include "engine/input/Input.h"
#include "shell/play/FallMark.h"
#include "shell/play/Kit.h"
#include "shell/play/Plants.h"

namespace mv::owl_shoot {
namespace {

constexpr float kStep = 1.f / kStepsPerSecond;
constexpr float kAimGain = 160;        // px per step at 1 g
// At this tilt the crosshair moves 0.05 * 160 = 8 px per step.
constexpr float kAimingTilt = 0.05f;   // g; as far as a hand leans to aim
constexpr float kLockReach = 30;       // px
constexpr float kLockTime = 0.8f;      // s
constexpr float kLockCoolDown = 0.5f;  // s
constexpr float kSpawnInterval = 1;    // s
constexpr int kMostDucks = 6;
constexpr int kPointsPerExtraDuck = 6;
constexpr int kOnlyOwlsUpTo = 10;  // points
constexpr int kFrontZ = 9;
constexpr int kBarZ = kFrontZ + 1;  // or the crosshair would show through the pause window

constexpr Ending kEnding{.continueFrom = 10, .offerZ = 101};

enum CrosshairMovement { kSearching, kLocked, kLockedAlternative };

}  // namespace

Scene* DuckShakeGame::createScene() { return Scene::holding(make<DuckShakeGame>()); }

// The order matters: loadEffect() comes before the skeletons that need it, infoBg() sets the
// bottomHeight_ that middleOfSky() reads, and the duck dots exist before refreshDucks() updates
// them.
DuckShakeGame::DuckShakeGame() : GameLayer(kEnding) {
  addChild(CloudLayer::create());
  loadEffect();
  infoData();
  infoBg();
  crosshair_ = addChildAt(makeSkeleton("DuckOff_miaozhun", kSearching), middleOfSky(), kFrontZ);
  addScoreBar({.z = kBarZ}).addDuckDot();
  refreshCoin();
  refreshDucks();
  listen({.began = [this](const Touch&) { return onTouchBegan(); }});
  startUpdates();
}

void DuckShakeGame::loadEffect() {
  for (const char* name : {"miaozhun", "maotouying", "xigua", "maotouying2", "kaiqiang"}) {
    useSkeleton(format("image/DuckShakeOff/DuckOff_%s/DuckOff_%s.ExportJson", name, name));
  }
}

// A new run: two birds at a time, the first in three seconds, three lives, and no reading of the tilt yet.
void DuckShakeGame::infoData() {
  aimType_ = E_AimType::Free;
  aimedDuck_ = nullptr;
  tiltBase_ = tiltStep_ = {};
  aimTimer_ = 0;
  spawnTimer_ = 3;
  scareRadius_ = 100;
  maxDucks_ = 2;
  lives_ = kLives;
  halted_ = false;
}

void DuckShakeGame::infoBg() {
  const float groundY = byScreen(120, 242, 202);
  Sprite* ground = addChildAt(makeFloor(), {0, groundY}, kFrontZ);
  addPlants(*ground, ground->height());

  gunner_ = addChildAt(make<DuckPlayer>(), {windowWidth() / 2, groundY});
  // The sky begins one gunner's height and 100 px above the ground line, which keeps birds and
  // crosshair clear of the gunner.
  bottomHeight_ = groundY + gunner_->height() + 100;
}

Vec2 DuckShakeGame::middleOfSky() const { return {windowWidth() / 2, (windowHeight() + bottomHeight_) / 2}; }

bool DuckShakeGame::onTouchBegan() {
  if (halted_) return false;
  if (startPlay()) {
    listenToTilt([this](Vec2 tilt) { onAcceleration(tilt); });
    stage().input().setTiltRange(kAimingTilt);
  }
  if (aimedDuck_) shoot(*aimedDuck_);
  return true;
}

// Up and down count from how the device was first held; across, from level.
void DuckShakeGame::onAcceleration(Vec2 tilt) {
  if (halted_) return;
  // Cleared before the lock is tested, so no old step is left to move the crosshair when the lock
  // ends.
  tiltStep_ = {};
  if (aimType_ == E_AimType::Locked) return;
  // Zero stands for "no reading yet". If the first reading has y = -0.60, a later -0.55 gives 0.05
  // * 160 = 8 px up per step. The base outlasts a revival.
  if (tiltBase_ == Vec2()) tiltBase_ = tilt;
  tiltStep_ = Vec2(tilt.x, tilt.y - tiltBase_.y) * kAimGain;
}

// The argument is unused: timers and birds advance by kStep per call, and tiltStep_ is a distance
// per call.
void DuckShakeGame::update(float) {
  if (aimType_ == E_AimType::Free && !halted_) moveCrosshair();
  spawnTimer_ -= kStep;
  // The timer keeps falling while the sky is full, so a bird can follow as soon as a place is
  // free.
  if (spawnTimer_ < 0 && std::ssize(ducks_.all()) < maxDucks_) {
    spawnTimer_ = kSpawnInterval;
    createDuck();
  }
  releaseSpentLock();
  if (aimType_ == E_AimType::Free && started() && !halted_) collisionDuck();
  // The crosshair may be a child of a bird, so its own x would not do here.
  gunner_->turnTowards(worldToLocal(crosshair_->worldPosition()).x);
  for (Duck* duck : ducks_.all()) {
    duck->updateData(kStep);
    if (duck->hasEscaped()) escape(*duck);
  }
}

void DuckShakeGame::moveCrosshair() {
  const Vec2 next = crosshair_->position() + tiltStep_;
  crosshair_->setX(std::clamp(next.x, 0.f, windowWidth()));
  crosshair_->setY(std::clamp(next.y, bottomHeight_, windowHeight()));
}

void DuckShakeGame::releaseSpentLock() {
  // The window without its lowest quarter. World coordinates are needed, since a locked crosshair
  // sits at zero within its bird. While the aim is free, the call below changes nothing.
  const Rect inRange{0, windowHeight() * 0.25f, windowWidth(), windowHeight() * 0.75f};
  aimTimer_ -= kStep;
  if (aimTimer_ < 0 || !inRange.contains(crosshair_->worldPosition())) setAimType(E_AimType::Free);
}

void DuckShakeGame::collisionDuck() {
  // Takes the first bird within reach, not the nearest. Both positions are in the layer, because
  // this runs only while the crosshair is free.
  Duck* met = ducks_.first([this](const Duck& duck) {
    return duck.canBeLocked() && duck.position().distanceTo(crosshair_->position()) < kLockReach;
  });
  if (!met) return;
  crosshair_->detach();
  met->addChildAt(crosshair_, {});
  // Comes after the crosshair is attached, because setAimType() finds the aimed bird through the
  // crosshair's parent.
  setAimType(E_AimType::Locked);
}

void DuckShakeGame::setAimType(E_AimType type, bool alternative) {
  // Setting the same type again does nothing, so a lock's timer cannot be restarted by a repeated
  // call.
  if (std::exchange(aimType_, type) == type) return;
  if (type == E_AimType::Locked) {
    if (!alternative) aimedDuck_ = dynamic_cast<Duck*>(crosshair_->parent());
    crosshair_->play(alternative ? kLockedAlternative : kLocked);
    aimTimer_ = kLockTime;
    sounds().playEffect("music/DuckShakeOff/Bird_Aim.mp3");
    return;
  }
  crosshair_->play(kSearching);
  if (!aimedDuck_) return;
  // Read while the crosshair still hangs on the bird; once detached, it has lost the parent that
  // its place depends on.
  const Vec2 centre = crosshair_->worldPosition();
  // The crosshair still lies on this bird, and collisionDuck() runs right after
  // releaseSpentLock(). Without the cool-down it would lock on again in the same step.
  std::exchange(aimedDuck_, nullptr)->setCollisionCd(kLockCoolDown);
  crosshair_->detach();
  addChildAt(crosshair_, centre, kFrontZ);
}

void DuckShakeGame::shoot(Duck& duck) {
  setPosition({});
  shakeLayer(*this, 0.1f, {10, 10});
  // Takes the crosshair off the bird before a watermelon is removed with all its children. This
  // clears aimedDuck_, but `duck` still refers to the bird.
  setAimType(E_AimType::Free);
  gunner_->setFireState();
  if (duck.getDuckTag() == DuckTag::Watermelon) return takeWatermelon(duck);
  // A tough owl takes two hits at 2 points each: the first turns it into a wounded owl, which the
  // second kills.
  duck.getDuckTag() == DuckTag::ToughOwl ? wound(duck) : kill(duck);
  scareAround(duck.position());
}

void DuckShakeGame::kill(Duck& duck) {
  refreshScore(duck.isTough() ? 2 : 1, duck.position());
  duck.shootDown();
  sounds().playOneOf("music/DuckShakeOff/Bird_die0%d.mp3", 2);
}

void DuckShakeGame::wound(Duck& duck) {
  refreshScore(2, duck.position());
  addParticles(*this, "image/DuckShakeOff/DuckOff_yumao.plist", duck.position(), duck.z());
  duck.wound();
  sounds().playEffect("music/DuckShakeOff/Bird_wounded.mp3");
}

void DuckShakeGame::takeWatermelon(Duck& duck) {
  collectWatermelon(duck.position());
  duck.shootDown();
  sounds().playEffect("music/Gun.mp3");
}

void DuckShakeGame::scareAround(Vec2 point) {
  // The bird just hit cannot be chosen: a killed one is in Shot, and a wounded one still counts as
  // tough.
  Duck* neighbour = ducks_.first([&](const Duck& duck) {
    return duck.canBeScared() && duck.position().distanceTo(point) < scareRadius_;
  });
  if (neighbour) neighbour->scare();
}

void DuckShakeGame::refreshScore(int points, Vec2 position) {
  showScorePopUp(*this, position, points, E_JiFen_Color::Theme2, kFrontZ);
  // With 12 points on the score this gives 12 / 6 + 2 = 4 birds and a radius of 20 * 4 + 60 = 140
  // px. The cap of 6 birds is reached at 24 points.
  maxDucks_ = std::min(score() / kPointsPerExtraDuck + 2, kMostDucks);
  scareRadius_ = 20 * maxDucks_ + 60;
  addScore(points);
}

void DuckShakeGame::createDuck() { ducks_.add(addChild(Duck::create(drawKind(), bottomHeight_)))->flyIn(); }

// Of each rare kind, one flies at a time.
DuckTag DuckShakeGame::drawKind() const {
  const bool rareKinds = score() > kOnlyOwlsUpTo;
  if (randomInt(1, 10) == 1 && rareKinds) {
    const auto isMelon = [](const Duck& duck) { return duck.getDuckTag() == DuckTag::Watermelon; };
    return ducks_.first(isMelon) ? DuckTag::Owl : DuckTag::Watermelon;
  }
  // A second roll, made when the first gave no rare bird, so a tough owl comes up in 9 of 100
  // draws. A wounded owl still flying also blocks it.
  if (randomInt(1, 10) == 2 && rareKinds) {
    return ducks_.first([](const Duck& duck) { return duck.isTough(); }) ? DuckTag::Owl : DuckTag::ToughOwl;
  }
  return DuckTag::Owl;
}

void DuckShakeGame::escape(Duck& duck) {
  if (&duck == aimedDuck_) setAimType(E_AimType::Free);
  duck.removeFromParent();
  // Losing a watermelon costs nothing, nor does an owl that gets away while the game is halted.
  if (halted_ || duck.getDuckTag() != DuckTag::Owl) return;
  markEscape(duck);
  sounds().playOneOf("music/DuckShakeOff/Bird_escape0%d.mp3", 2);
  --lives_;
  refreshDucks();
  if (lives_ == 0) gameOver();
}

void DuckShakeGame::markEscape(const Duck& duck) {
  Node* marker = addChild(makeOutMark());
  const Vec2 half = marker->size().centre();
  // hasEscaped() waits until a bird is a full height below the window, so a y under that means
  // that it left through the bottom.
  const bool throughBottom = duck.y() < -duck.height();
  marker->setX(std::clamp(duck.x(), half.x, windowWidth() - half.x));
  marker->setY(throughBottom ? half.y : std::min(duck.y(), windowHeight() - half.y));
}

void DuckShakeGame::gameOver() {
  halted_ = true;
  // Another bird may hold the crosshair now. Back in the layer, it can be placed by revive() in
  // layer coordinates.
  setAimType(E_AimType::Free);
  crosshair_->setVisible(false);
  sounds().playEffect("music/Card_error.mp3");
  after(0.5f, "ending", [this] { continueOrFinish([this] { revive(); }); });
}

void DuckShakeGame::revive() {
  for (Duck* duck : ducks_.all()) {
    // Owls already in flight would cost a life soon after the lives are restored. Clearing them
    // this way scores nothing.
    if (duck->state() == E_DuckState::Flee) duck->shootDown();
  }
  coinLayer().reviveDuck();
  crosshair_->setPosition(middleOfSky());
  crosshair_->setVisible(true);
  crosshair_->run(blink(1, 4));
  after(1, "revive", [this] {
    halted_ = false;
    lives_ = kLives;
    refreshDucks();
  });
}

}  // namespace mv::owl_shoot

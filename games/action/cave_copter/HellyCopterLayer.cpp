/*
 * Runs the flight: each step moves the helicopter by its climb or fall, tests it against the
 * sections, and scrolls the world. Three sections are kept in order from the left, and one that
 * has left the window is replaced by a new one at the right end. A crash sets `dead_`, which halts
 * steps, scoring and touches. After a continue, recoveryGame() puts the helicopter back and sets
 * `resumeReady_`, and the next press clears both flags.
 */
#include "games/action/cave_copter/HellyCopterLayer.h"

#include <numeric>

#include "shell/play/Kit.h"

namespace mv::cave_copter {
namespace {

constexpr float kHeliAcross = 0.25f;  // of the window's width
constexpr Vec2 kHitBoxCentre{-9, 0};
constexpr Size kHitBox{65, 80};
constexpr int kBagSwaps = 20;
constexpr Color kCrashColor{255, 56, 0};
constexpr Vec2 kCrashJolt{0, 2.5f};
constexpr float kSecondsAfterCrash = 1.5f;

constexpr Ending kEnding{.continueFrom = 10, .offerZ = 200, .state = RunState::Fail};

enum Z { kHeliZ = 1, kCrashZ = 50, kRotorZ = 100 };
enum RotorMovement { kClimbing, kIdling };

}  // namespace

Scene* HellyCopterLayer::createScene() { return Scene::holding(make<HellyCopterLayer>()); }

HellyCopterLayer::HellyCopterLayer() : GameLayer(kEnding) {
  useSkeleton("image/hellycopter/HellyCoper_ren.ExportJson");
  useSkeleton("image/hellycopter/HellyCoper_maozi.ExportJson");
  addChild(CloudLayer::create({.sunOrMoon = false}));
  addScoreBar();
  world_ = addChild(make<Node>());
  addHelicopter();
  // Has to come before createObstacle(), which places its section against the last one. The three
  // start at 0, 768 and 1536.
  addSection(HellyCopterCSB::create(1, false), 0);
  createObstacle();
  createObstacle();
  showThrust(false);

  const auto letGo = [this](const Touch&) { release(); };
  listen({.began = [this](const Touch&) { return press(); }, .ended = letGo, .cancelled = letGo});
}

void HellyCopterLayer::addHelicopter() {
  const Vec2 start{windowWidth() * kHeliAcross, windowHeight() / 2};
  heli_ = world_->addChildAt(makeSkeleton("HellyCoper_ren"), start, kHeliZ);
  heli_->run(bobbing(0.8f, 25));
  hat_ = heli_->addChild(make<Skeleton>("HellyCoper_maozi"), kRotorZ);

  hitBox_ = heli_->addChildAt(make<Sprite>("image/ModeArcade/pix1.png"), kHitBoxCentre, 1);
  // Opacity 0 keeps the box out of sight, while its bounds still serve for the collision test.
  hitBox_->setOpacity(0);
  hitBox_->setScale(kHitBox.width, kHitBox.height);
}

void HellyCopterLayer::addSection(HellyCopterCSB* section, float x) {
  section->setCoinLayer(&coinLayer());
  sections_.push_back(world_->addChildAt(section, {x, windowHeight() / 2}));
}

void HellyCopterLayer::createObstacle() {
  // The bag starts with layouts 2 and 3, so the shuffled ones begin with the fourth section.
  if (bag_.empty()) refillBag();
  addSection(HellyCopterCSB::create(bag_.front(), true), sections_.back()->x() + HellyCopterCSB::kWidth);
  bag_.pop_front();
}

void HellyCopterLayer::refillBag() {
  // Each refill holds every layout from 1 to 11 once. Drawing the same place twice only swaps a
  // layout with itself.
  bag_.resize(HellyCopterCSB::kLayouts);
  std::iota(bag_.begin(), bag_.end(), 1);
  for (int i = 0; i < kBagSwaps; ++i) {
    const int one = randomInt(0, HellyCopterCSB::kLayouts - 1);
    const int other = randomInt(0, HellyCopterCSB::kLayouts - 1);
    std::swap(bag_[one], bag_[other]);
  }
}

bool HellyCopterLayer::press() {
  // The flag is cleared as it is read, so one continue revives the helicopter once; until it is
  // set, a dead helicopter refuses the touch.
  if (std::exchange(resumeReady_, false)) dead_ = false;
  if (dead_) return false;
  if (startPlay()) takeOff();
  flight_.press();
  showThrust(true);
  return true;
}

void HellyCopterLayer::release() {
  // A finger may lift after the crash; without this test showThrust() would start the motor loop
  // again.
  if (dead_) return;
  flight_.release();
  showThrust(false);
}

void HellyCopterLayer::takeOff() {
  // Ends the bobbing, which would otherwise go on moving the helicopter along with the flight.
  heli_->stopAllActions();
  startUpdates();
  every(1, "addScore", [this] {
    if (!dead_) addScore(1);
  });
}

void HellyCopterLayer::showThrust(bool climbing) {
  hat_->play(climbing ? kClimbing : kIdling);
  // The old loop must stop before its id is overwritten, or nothing could stop it later.
  stopMotor();
  motorSound_ = sounds().playEffect(
      climbing ? "music/HellyCopter/Propeller.mp3" : "music/HellyCopter/Engine_loop.mp3", true);
}

void HellyCopterLayer::stopMotor() { sounds().stopEffect(motorSound_); }

void HellyCopterLayer::update(float dt) {
  if (dead_) return;
  heli_->shift({0, flight_.advance(dt)});
  // Goes from right to left, so that erasing a section and appending its successor leave the
  // indices still to come untouched.
  for (int i = static_cast<int>(sections_.size()) - 1; i >= 0; --i) {
    HellyCopterCSB& section = *sections_[i];
    section.upData(dt);
    if (const HellyCopterCSB::Kind obstacle = section.isDead(*hitBox_)) return gameOver(obstacle);
    // A section is kept until its right edge has passed the window's left edge.
    if (section.worldPosition().x >= -HellyCopterCSB::kWidth) continue;
    section.removeFromParent();
    sections_.erase(sections_.begin() + i);
    createObstacle();
  }
  // The helicopter is a child of the world, so the opposite shifts hold it at the same place
  // across the window while the cave passes.
  world_->shift({-Flight::kForwardSpeed, 0});
  heli_->shift({Flight::kForwardSpeed, 0});
}

void HellyCopterLayer::gameOver(HellyCopterCSB::Kind obstacle) {
  dead_ = true;
  stopMotor();
  sounds().playOneOf(
      obstacle == HellyCopterCSB::kWall ? "music/Floors/Floors_die_0%d.mp3" : "music/Whack/Whack_hit0%d.mp3",
      4);
  run(Shake::rattle(kCrashJolt));
  coinLayer().shakeDirector();
  heli_->setVisible(false);
  addChildAt(effects().npcHeadDeath(kCrashColor), heli_->worldPosition(), kCrashZ);
  after(kSecondsAfterCrash, "ending", [this] { continueOrFinish([this] { recoveryGame(); }); });
}

// The one that the helicopter crashed in.
HellyCopterCSB& HellyCopterLayer::respawnSection() const {
  HellyCopterCSB* entered = sections_.front();
  for (HellyCopterCSB* section : sections_) {
    // The sections lie in order from the left, so the last match wins: with left edges at -500,
    // 268 and 1036 and the box at 300, it is the second.
    if (section->worldPosition().x <= hitBox_->worldPosition().x) entered = section;
  }
  return *entered;
}

void HellyCopterLayer::recoveryGame() {
  const HellyCopterCSB& section = respawnSection();
  heli_->setPosition(section.position() + section.respawnPoint());
  // The flag is set only after the blinking, so an earlier touch cannot start the flight.
  const Action reappear = sequence(show(), blink(0.5f, 3), call([this] { resumeReady_ = true; }));
  // Uses the helicopter's new x, so it must follow setPosition(). With a window 640 wide and the
  // helicopter at 2000, the world moves to 160 - 2000 = -1840, which shows it a quarter of the way
  // across.
  world_->run(sequence(moveTo(0.2f, {windowWidth() * kHeliAcross - heli_->x(), 0}),
                       call([this, reappear] { heli_->run(reappear); })));
}

}  // namespace mv::cave_copter

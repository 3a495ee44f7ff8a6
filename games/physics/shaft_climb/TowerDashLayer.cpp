/*
 * Runs the rope climb on a physics world that update() steps itself. A touch goes through
 * throwRope() to tick(), which picks the anchor; from then on updateForce() overwrites the
 * climber's velocity each frame, until letGo() leaves it to gravity with one last push. These
 * steps share side_, ropeActive_, boostDue_ and pull_. Contacts are sorted by category, and a
 * deadly one leads to gameOver(), which stops the timers; Resurrect() has to reset the flags
 * before it starts them again.
 */
#include "games/physics/shaft_climb/TowerDashLayer.h"

#include "engine/physics/PhysicsScene.h"
#include "engine/render/TextureCache.h"
#include "games/physics/shaft_climb/Bodies.h"
#include "shell/play/Kit.h"

namespace mv::shaft_climb {
namespace {

constexpr Vec2 kGravity{0, -2000};
constexpr float kSubStep = 1.f / 180;  // s
constexpr int kSubSteps = 3;
constexpr float kLowestY = 300;   // in the shaft
constexpr float kShownAtY = 350;  // in the window
constexpr float kPointHeight = 600;

// For a rope to the right; one to the left mirrors them.
constexpr Vec2 kRopeReach{800, 461.88f};  // 30 degrees up
constexpr Vec2 kHand{36, 18};
constexpr Vec2 kHaul{8, 8};  // against a swing of length 1
constexpr Vec2 kBoost{1, 3};

constexpr float kRopeThickness = 5;
constexpr float kFirstPull = 400;  // px/s
constexpr float kPullGain = 1000;  // px/s for each second held
constexpr float kFlightDamping = 0.9f;
constexpr float kOfferDelay = 0.2f;  // s

constexpr Ending kEnding{.continueFrom = 10, .state = RunState::Fail};

Vec2 mirrored(Vec2 rightward, float side) { return {rightward.x * side, rightward.y}; }

Vec2 startPoint() { return {windowWidth() / 2, kLowestY}; }

}  // namespace

// There is no gravity until the first rope is let go.
Scene* TowerDashLayer::createScene() {
  Scene* scene = PhysicsScene::holding(make<TowerDashLayer>(), {}, Stepping::ByTheGame);
  scene->addChild(CloudLayer::create(), -1);
  return scene;
}

TowerDashLayer::TowerDashLayer() : GameLayer(kEnding) {
  useSkeleton("image/TowerDash/effect/Tower_renwu/Tower_renwu.ExportJson");
  reseed48FromClock();
  addScoreBar();
  worldNode_ = addChild(make<Shaft>());
  player_ = worldNode_->addChildAt(make<Tower>(), startPoint(), 10);
  rope_ = addChild(make<Sprite>(), 10);
  rope_->setColor(firstPixelOf(themed("image/SwingHero/theme_%s/ropecolor.png")));
  rope_->setAnchor({0, 0.5f});
  rope_->setVisible(false);

  // A cancelled touch has to release the rope too, or it would go on hauling with no finger down.
  const auto lift = [this](const Touch&) { letGo(); };
  listen({.began =
              [this](const Touch&) {
                throwRope();
                return true;
              },
          .ended = lift,
          .cancelled = lift});
  listenToContacts(*this, {.began = [this](const Contact& contact) {
    onContact(contact);
    return true;
  }});
  startTimers();
}

void TowerDashLayer::startTimers() {
  startUpdates();
  every(1, "calcLastPos", [this] { calcLastPos(); });
}

void TowerDashLayer::update(float dt) {
  // Three steps of 1/180 s make 1/60 s of physics a frame, whatever dt is.
  worldOf(*this).step(kSubStep, kSubSteps);
  worldNode_->setPosition(Vec2(windowWidth() / 2, kShownAtY) - player_->position());
  worldNode_->keepLinesAround(player_->y());
  updateForce(dt);
  player_->setY(std::max(player_->y(), kLowestY));
  // The shaft stands at 350 less the climber's height, so the first point comes above 950 and the
  // next above 1550. The count never goes back, so height climbed again after a fall scores
  // nothing.
  if (-worldNode_->y() > heightMarks_ * kPointHeight) {
    ++heightMarks_;
    sounds().playEffect("music/Cactus_score.mp3");
    addScore(1);
  }
}

void TowerDashLayer::throwRope() {
  if (over_) return;
  startPlay();
  // Turned before tick(), which aims by it. It starts at 1, so the first rope goes left.
  side_ = -side_;
  ropeActive_ = boostDue_ = true;
  player_->strike(side_ > 0 ? Tower::Pose::RopeRight : Tower::Pose::RopeLeft);
  tick();
  worldOf(*this).setGravity({});
  pull_ = kFirstPull;
  if (std::exchange(stunned_, false)) player_->setRotation(0);
  sounds().playEffect("music/Dual/Dual_shoot.mp3");
}

// Anchors the rope in the first wall along its way, or at the window's origin if there is none.
void TowerDashLayer::tick() {
  const Vec2 origin = player_->worldPosition();
  std::optional<Vec2> anchor;
  for (const RayHit& hit : worldOf(*this).castRay(origin, origin + mirrored(kRopeReach, side_))) {
    // The ray starts inside the climber's own body, which must not hold the rope. Circles are
    // blades and pick-ups, and the rope passes them by.
    if (hit.body == &player_->body() || hit.shape == Shape::Kind::Circle || hit.point.y < origin.y) continue;
    if (!anchor || std::abs(hit.point.x - origin.x) <= std::abs(anchor->x - origin.x)) anchor = hit.point;
  }
  // Kept in the shaft's coordinates, because the shaft moves in the window as the climber rises.
  ropeAnchor_ = worldNode_->worldToLocal(anchor.value_or(Vec2()));
  addParticles(*worldNode_, "image/TowerDash/effect/tower_zha.plist", ropeAnchor_, 11);
}

void TowerDashLayer::letGo() {
  if (over_) return;
  ropeActive_ = false;
  worldOf(*this).setGravity(kGravity);
  player_->strike(Tower::Pose::Flying);
}

void TowerDashLayer::updateForce(float dt) {
  Body& body = player_->body();
  rope_->setVisible(ropeActive_);
  if (ropeActive_) {
    const Vec2 hand = player_->localToWorld(mirrored(kHand, side_));
    const Vec2 anchor = worldNode_->localToWorld(ropeAnchor_);
    // At a right angle to the rope, on its upper side. For a rope 30 degrees up to the right this
    // is about {-0.5, 0.87}; the haul makes it {7.5, 8.87}, so the climber moves up and towards
    // the wall at some 50 degrees.
    const Vec2 swingDirection = (anchor - hand).rotated(side_ * kPi / 2).normalized();
    pull_ += kPullGain * dt;
    body.velocity = (swingDirection + mirrored(kHaul, side_)).normalized() * pull_;
    showRope(hand, anchor);
  } else if (std::exchange(boostDue_, false)) {
    // Happens once for each throw, in the first frame after the release. Half a second's hold
    // brings pull_ from 400 to 900, which gives a push of about {285, 854} to the right.
    body.velocity = mirrored(kBoost, side_).normalized() * pull_;
    body.linearDamping = kFlightDamping;
  }
}

void TowerDashLayer::showRope(Vec2 hand, Vec2 anchor) {
  rope_->setTextureRect({0, 0, hand.distanceTo(anchor), kRopeThickness});
  rope_->setPosition(worldToLocal(hand));
  // The angle counts counter-clockwise and a node's rotation clockwise, hence the minus.
  rope_->setRotation(-toDegrees((anchor - hand).angle()));
}

void TowerDashLayer::onContact(const Contact& contact) {
  if (const Body* climber = contact.withCategory(kClimber.category)) {
    const Body& other = contact.other(*climber);
    return onClimberTouches(*other.node(), other.masks.category);
  }
  // Fixed blades share the walls' category, so a sliding blade turns back at either.
  const Body* blade = contact.withCategory(kSlidingBlade.category);
  const Body* wall = contact.withCategory(kFixedHazard.category);
  if (blade && wall) Shaft::onContactWallAndGird(*wall->node(), *blade->node());
}

void TowerDashLayer::onClimberTouches(Node& thing, int category) {
  // Floor, walls and fixed blades return at once and stay in the shaft. A sliding blade is removed
  // like a pick-up, so the revived climber does not meet it again.
  switch (category) {
    case kFloor.category: return land();
    case kFixedHazard.category: return gameOver();
    case kSlidingBlade.category: gameOver(); break;
    case kWatermelon.category: collectWatermelon(thing.worldPosition()); break;
    case kStar.category: collectStar(thing.worldPosition()); break;
  }
  thing.removeFromParent();
}

void TowerDashLayer::land() {
  player_->strike(Tower::Pose::Standing);
  sounds().playEffect("music/Cactus_hit.mp3");
  // Makes the next rope set the climber upright.
  stunned_ = true;
}

void TowerDashLayer::gameOver() {
  if (std::exchange(over_, true)) return;
  sounds().playOneOf("music/Whack/Whack_hit0%d.mp3", 4);
  stopAllTimers();
  doShakeAction(2.5f);
  coinLayer().shakeDirector();
  player_->die();
  if (!canContinue()) return showResult();
  run(sequence(delay(kOfferDelay), call([this] { continueOrFinish([this] { Resurrect(); }); })));
}

// The two shakes disturb each other, so each ends by putting the layer back.
void TowerDashLayer::doShakeAction(float strength) {
  run(sequence(Shake::rattle({strength, 0}), call([this] { setPosition({}); })));
  shakeLayer(*this, 0.2f, {0, 40});
}

void TowerDashLayer::Resurrect() {
  player_->reviveAt(worldNode_->pickupSpotNearest(player_->position()).value_or(startPoint()));
  // Without gravity the revived climber hangs still until the player acts.
  worldOf(*this).setGravity({});
  // letGo() does nothing while over_ is set, so a rope held at the crash is still active here. A
  // boost left due would fling the climber off in the first frame.
  over_ = ropeActive_ = boostDue_ = false;
  startTimers();
}

}  // namespace mv::shaft_climb

/*
 * Runs a round as a chain of taps, actions and steps. A tap starts a dash, whose action sequence
 * ends in land(), and landing starts the ring's countdown and allows the next tap. Meanwhile
 * update() turns the rings, tests them against the player, watches the countdown and slides world_
 * so that he stays near cameraTarget_. Death stops all this through dead_, and a continue puts him
 * back where the last dash began, or on the ring whose time ran out.
 */
#include "games/timing/ring_dash/DashLayer.h"

#include "engine/nodes/FrameAnimation.h"
#include "games/timing/ring_dash/NMMath.h"
#include "shell/backdrop/Vista.h"
#include "shell/play/Kit.h"
#include "shell/play/StarReward.h"

namespace mv::ring_dash {
namespace {

constexpr float kDashSpeed = 1400;  // px/s
constexpr float kLandingSeconds = 0.2f;
// With the 0.6 s blink in land() this makes 3 s, the same as kCountdownSeconds in DashRings.cpp;
// change them together.
constexpr float kWarningAfter = 2.4f;    // s on a ring; then he blinks until it is gone
constexpr float kCameraHeight = 0.275f;  // of the window
constexpr float kCameraSeconds = 0.15f;
constexpr float kSecondsToEnding = 0.75f;
constexpr int kStarPoints = 2;
constexpr Color kTrailColor{255, 98, 98};
constexpr Color kDeathColor{255, 56, 0};
constexpr char kPlayerPicture[] = "image/OneMoreDash/Onemoredash_Player.png";
constexpr char kBlinkPicture[] = "image/OneMoreDash/Onemoredash_Player_blink.png";

constexpr Ending kEnding{.continueFrom = 5, .offerZ = 200, .state = RunState::Fail};

enum Z { kTrailZ = 2, kPopUpZ = 2, kPlayerZ = 3, kGlowZ = 19, kDeathZ = 50 };

}  // namespace

Scene* DashLayer::createScene() { return Scene::holding(make<DashLayer>()); }

DashLayer::DashLayer()
    : GameLayer(kEnding), cameraTarget_(windowWidth() / 2, windowHeight() * kCameraHeight) {
  Vista* vista = Vista::addWithSky(*this);
  addScoreBar();
  // The path must exist before the backdrop follows it and before addPlayer(), which hangs the
  // player on it.
  world_ = addChild(make<DashPath>(cameraTarget_));
  vista->follow(*world_);
  addPlayer();
  listen({.began = [this](const Touch&) { return onTouchBegan(); }});
  startUpdates();
}

void DashLayer::addPlayer() {
  player_ = world_->addChildAt(make<Sprite>(kPlayerPicture), cameraTarget_, kPlayerZ);
  player_->setOpacity(0);
  playerRadius_ = player_->width() / 2;
  // What shows is a child, whose eyes go on blinking when a tap stops the player's own actions.
  Sprite* figure = player_->addChildAt(makeSprite(kPlayerPicture, {0, 1}), {0, player_->height()}, kPlayerZ);
  figure->run(forever(sequence(delay(1.8f), animateFrames(0.14f, {kBlinkPicture, kPlayerPicture}))));

  trail_ = make<Particles>("image/CircleSpinner/CircleSpinner.plist", kTrailColor);
  world_->addChildAt(trail_, cameraTarget_, kTrailZ)->setScale(0.8f);
}

// In mid-dash canDash_ is false, so a tap is taken but does nothing.
bool DashLayer::onTouchBegan() {
  if (dead_) return false;
  if (waitingFirstTap_) {
    firstDash();
  } else if (canDash_) {
    dashOn();
  }
  return true;
}

void DashLayer::firstDash() {
  // After a continue on the start platform the state is still First, so play is not started twice.
  if (dashState_ == DashState::None) startPlay();
  player_->stopAllActions();
  player_->setVisible(true);
  waitingFirstTap_ = canDash_ = false;
  dashState_ = DashState::First;
  standPos_ = cameraTarget_;
  dashTo(*world_->rings().front());
  sounds().ZAGAChangeDirection();
}

void DashLayer::dashOn() {
  canDash_ = onRing_ = false;
  player_->stopAllActions();
  // Stopping the warning blink may have left him hidden.
  player_->setVisible(true);
  // Looked up by his position, so this has to come before he moves.
  DashRings& ring = currentRing();
  // Stops the countdown's closing call too; with onRing_ cleared, update() no longer asks about
  // it.
  ring.freezeCountdown();
  standPos_ = player_->position();
  if (DashRings* target = world_->neighbour(ring, 1)) {
    dashState_ = DashState::Later;
    dashTo(*target);
  }
  sounds().ZAGAChangeDirection();
}

void DashLayer::dashTo(DashRings& target) {
  trail_->setVisible(true);
  worldPosAtDash_ = world_->position();

  // The stored dash length sets the time: 420 px at 1400 px/s take 0.3 s.
  const float seconds = target.getgameDirection() / kDashSpeed;
  player_->setRotation(toDegrees((target.position() - player_->position()).angleTo({0, 1})));
  player_->run(sequence(scaleTo(seconds / 2, 1, 2), scaleTo(seconds / 2, 0.9f, 0.5f), scaleTo(seconds / 2, 1),
                        rotateTo(seconds / 10, 0)));
  // Runs beside the stretching above. The target's arcs can still kill until land() is called, 0.2
  // s after he arrives. The reference stays good because a ring is recycled only once the ring
  // after it has been landed in.
  player_->run(sequence(moveTo(seconds, target.position()), delay(kLandingSeconds),
                        call([this, &target] { land(target); })));
}

void DashLayer::land(DashRings& ring) {
  // setCurrentState() below starts the countdown within this same call, so update() never sees
  // onRing_ set with the countdown still off.
  canDash_ = onRing_ = true;
  trail_->setVisible(false);
  takePrize(ring);
  // Only now is the ring behind given up; until this landing a continue could have put him back in
  // it.
  if (DashRings* before = world_->neighbour(ring, -1)) before->setIsDelete(true);
  ring.setCurrentState();
  player_->run(sequence(delay(kWarningAfter), easeSineIn(blink(0.6f, 6))));
}

void DashLayer::takePrize(DashRings& ring) {
  if (ring.prize() == DashRings::Prize::Point) {
    sounds().playEffect("music/Cactus_score.mp3");
    return addScore(1);
  }
  // A plain dot has returned above and stays in view; a star or a watermelon is hidden once taken.
  ring.centreItem().setVisible(false);
  if (ring.prize() == DashRings::Prize::Watermelon)
    return collectWatermelon(ring.centreItem().worldPosition());

  showStarReward(*world_, ring.position(), kStarPoints, kPopUpZ);
  addScore(kStarPoints);
}

void DashLayer::update(float dt) {
  // A copy, because recycle() takes rings out of the path and adds new ones during the loop.
  const std::vector<DashRings*> rings = world_->rings();
  for (auto ring = rings.rbegin(); ring != rings.rend(); ++ring) {
    (*ring)->upData();
    // While he is dead the step ends here, so moveCamera() does not pull against the scroll back
    // in recoveryGame().
    if (dead_) return;
    if ((*ring)->isDead(playerWorldPos_, playerRadius_)) {
      world_->stopAllActions();
      die();
    }
    world_->recycle(**ring);
  }
  if (onRing_ && !currentRing().countdownRunning()) {
    // Tells recoveryGame() that he died standing, with no dash to undo.
    diedOnRing_ = true;
    die();
  }
  world_->dropLowDots();
  if (!waitingFirstTap_) trackPlayer();
  moveCamera(dt);
}

void DashLayer::trackPlayer() {
  playerWorldPos_ = player_->worldPosition();
  trail_->setPosition(player_->position());
}

void DashLayer::moveCamera(float dt) {
  const auto follow = [dt](float current, float target, float& velocity) {
    return NMMath::SmoothDamp(current, target, velocity, kCameraSeconds, INFINITY, dt);
  };
  // The path's position that shows him at cameraTarget_: with the target at y 275 and him at y 900
  // on the path, it is -625.
  const Vec2 goal = cameraTarget_ - player_->position();
  world_->setPosition(
      {follow(world_->x(), goal.x, cameraVelocity_.x), follow(world_->y(), goal.y, cameraVelocity_.y)});
}

void DashLayer::die() {
  // Also drops a land() still waiting at the end of a dash.
  player_->stopAllActions();
  player_->setVisible(false);
  trail_->setVisible(false);
  addChildAt(effects().npcHeadDeath(kDeathColor), player_->worldPosition(), kDeathZ);
  dead_ = true;
  gameOver();
}

void DashLayer::gameOver(float) {
  shakeScene(2.5f);
  coinLayer().shakeDirector();
  sounds().BreakLinerDeath();
  after(kSecondsToEnding, "ending",
        [this] { continueOrFinish([this] { recoveryGame(); }, [this] { popUpGameOver(); }); });
}

void DashLayer::shakeScene(float strength) { run(Shake::thud(strength)); }

void DashLayer::recoveryGame() {
  // A dash cut short leaves him stretched and turned.
  player_->setScale(1);
  player_->setRotation(0);
  // He stood still while the camera settled on him, so the path point now under cameraTarget_ is
  // about the ring's centre.
  if (std::exchange(diedOnRing_, false)) return standAgainAt(world_->worldToLocal(cameraTarget_), false);

  // Scrolls back at dash speed: a death 700 px into the dash takes 0.5 s to undo.
  const float seconds = player_->position().distanceTo(standPos_) / kDashSpeed;
  const bool onStart = dashState_ == DashState::First;
  world_->run(sequence(moveTo(seconds, worldPosAtDash_),
                       call([this, onStart] { standAgainAt(standPos_, onStart); })));
}

// The countdown does not run again: he may take his time over the next dash.
void DashLayer::standAgainAt(Vec2 position, bool onStart) {
  // Must come first: currentRing() below finds the ring by this position.
  player_->setPosition(position);
  player_->setVisible(true);
  trackPlayer();
  if (onStart) {
    waitingFirstTap_ = true;
  } else {
    canDash_ = true;
    // With onRing_ set, a countdown that has run out would kill him again on the next step.
    onRing_ = false;
    currentRing().refillCountdown();
  }

  world_->addChildAt(effects().reviveArm(1), position, kGlowZ);
  // Until the blink ends dead_ holds off both taps and collisions.
  player_->run(sequence(blink(0.5f, 3), call([this] { dead_ = false; })));
}

}  // namespace mv::ring_dash

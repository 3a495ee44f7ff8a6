/*
 * Alternates between riding round a ring's rim and flying off it. A tap launches the player
 * straight outwards, and update() moves him by orbit() or fly() until he touches a ring, leaves
 * the window or rides too long. Both ways of moving scroll world_ down as he climbs. Every death
 * goes through halt() and ends in endRun(), which shows the result or offers a continue. A
 * continue returns him to currentRing_, the last ring he landed on well.
 */
#include "games/timing/ring_hopper/CircleSpinnerLayer.h"

#include "engine/nodes/FrameAnimation.h"
#include "shell/backdrop/Vista.h"
#include "shell/play/FallMark.h"
#include "shell/play/Kit.h"

namespace mv::ring_hopper {
namespace {

constexpr float kLaunchSpeed = 24;   // px a step
constexpr float kStartAngle = 35;    // degrees
// Two full turns on one ring, after which he drops off.
constexpr float kLongestRide = 720;  // degrees
constexpr float kRimGap = 1;         // px
constexpr float kShakeStrength = 2.5f;
constexpr int kPointsPerContinue = 20;
constexpr char kPlayerPicture[] = "image/CircleSpinner/CircleSpinner_Player_1.png";
constexpr char kCheerPicture[] = "image/CircleSpinner/CircleSpinner_Player_2.png";
constexpr char kFailSound[] = "music/GameFail2.mp3";

enum Z { kWallZ = 1, kTrailZ, kPlayerZ };

// Angles here run clockwise from straight up: 0 points up and 90 to the right.
Vec2 outwards(float degrees) { return Vec2::atAngle(toRadians(90 - degrees)); }

}  // namespace

Scene* CircleSpinnerLayer::createScene() { return Scene::holding(make<CircleSpinnerLayer>()); }

CircleSpinnerLayer::CircleSpinnerLayer()
    : GameLayer({.offerZ = 200, .state = RunState::Win}), angle_(kStartAngle) {
  Vista* vista = Vista::addWithSky(*this);
  addScoreBar();
  world_ = addChild(make<Course>());
  vista->follow(*world_);
  // The walls belong to the layer, not to world_, so they stay at the window's edges while the
  // course scrolls.
  leftWall_ = addWall(0);
  rightWall_ = addWall(1);
  addPlayer();
  listen({.began = [this](const Touch&) {
    tapped();
    return true;
  }});
  startUpdates();
}

// `side` is 0 for the left edge and 1 for the right.
Sprite* CircleSpinnerLayer::addWall(float side) {
  // The anchor is on the same side as the edge, so the picture lies wholly inside the window.
  Sprite* wall = makeSprite("image/CircleSpinner/CircleSpinner_BK.png", {side, 0.5f});
  wall->setVisible(false);
  return addChildAt(wall, {side * windowWidth(), windowHeight() / 2}, kWallZ);
}

void CircleSpinnerLayer::addPlayer() {
  player_ = world_->addChild(make<Sprite>(kPlayerPicture), kPlayerZ);
  player_->setRotation(angle_);
  player_->run(forever(animateFrames(0.7f, {kPlayerPicture, kCheerPicture})));
  trail_ = world_->addChild(make<Particles>("image/CircleSpinner/CircleSpinner.plist", Color{255, 98, 98}),
                            kTrailZ);
  trail_->setScale(0.8f);

  const Node& start = world_->startRing();
  // Centre to centre, the two radii added: a ring 200 wide and a player 60 wide stand 130 px
  // apart.
  movePlayer(start.position() + outwards(angle_) * ((start.width() + player_->width()) / 2));
}

void CircleSpinnerLayer::movePlayer(Vec2 position) {
  player_->setPosition(position);
  trail_->setPosition(position);
}

void CircleSpinnerLayer::putOnRim(const Node& ring) {
  movePlayer(ring.position() + outwards(angle_) * ((ring.width() + player_->width()) / 2 + kRimGap));
  player_->setRotation(angle_);
}

void CircleSpinnerLayer::tapped() {
  // The first tap after a continue only sets the game going again; it does not launch.
  if (std::exchange(resumeOnTap_, false)) return startUpdates();
  if (!flying_) launch();
}

void CircleSpinnerLayer::launch() {
  startPlay();
  orbiting_ = false;
  flying_ = true;
  velocity_ = outwards(angle_) * kLaunchSpeed;
  // Between 180 and 360 degrees he is on the ring's left side and flies left.
  player_->setFlippedX(angle_ > 180 && angle_ < 360);
  player_->setRotation(0);
  sounds().playOneOf("music/Basketball/Basketball_Shoot_0%d.mp3", 2);
}

void CircleSpinnerLayer::update(float) {
  if (orbiting_) {
    orbit();
  } else if (flying_) {
    fly();
  }
  // Without this a step that killed him could still score.
  if (!isUpdating()) return;  // he has just died

  // One step may pass more than one ring, and each gives its own point.
  for (int passed = world_->advance(player_->y()); passed > 0; --passed) {
    addScore(1);
    ++reviveCounter_;
    sounds().playEffect("music/Cactus_score.mp3");
  }
}

void CircleSpinnerLayer::orbit() {
  const float step = currentRing_->speed();
  angle_ += currentRing_->clockwise() ? step : -step;
  // Adds up the same in both directions; at 3 degrees a step he has 240 steps before he drops.
  turnTotal_ += step;
  if (turnTotal_ >= kLongestRide) return dropOff();

  // launch() compares angle_ with 180 and 360, so it has to stay within one turn.
  if (angle_ > 360) angle_ -= 360;
  if (angle_ < 0) angle_ += 360;
  putOnRim(*currentRing_);
  const float excess = player_->worldPosition().y - windowHeight() / 2;
  // Holds him at mid-height at most; the course is never scrolled back up here.
  if (excess > 0) world_->shift({0, -excess});
  // Kept for recoveryGame(), which scrolls back to it.
  orbitWorldY_ = world_->y();
}

void CircleSpinnerLayer::fly() {
  movePlayer(player_->position() + velocity_);
  // Before the check for leaving, so that he turns back at a wall.
  if (walls_) bounceOffWalls();
  if (isOutOfWindow()) return leaveWindow();
  // Scrolls by just what he climbed, so he keeps his height in the window. This waits for a first
  // landing, which is what sets currentRing_.
  if (velocity_.y > 0 && currentRing_) world_->shift({0, -velocity_.y});

  // Before the ring, so a melon touched in the very step of landing still counts.
  if (Sprite* melon = world_->melonTouching(*player_)) {
    collectWatermelon(melon->worldPosition());
    melon->removeFromParent();
  }
  if (CircleSpinnerRole* ring = world_->ringTouching(*player_)) land(*ring);
}

// Only the wall that he is heading for counts, or he would judder along one that he is still close to.
void CircleSpinnerLayer::bounceOffWalls() {
  const float x = player_->worldPosition().x;
  const float roomAhead = velocity_.x > 0 ? windowWidth() - x : x;
  if (velocity_.x == 0 || roomAhead > player_->width() / 2) return;
  velocity_.x = -velocity_.x;
  player_->setFlippedX(velocity_.x < 0);
  sounds().playEffect("music/Cactus_hit.mp3");
}

bool CircleSpinnerLayer::isOutOfWindow() const {
  const Vec2 at = player_->worldPosition();
  if (at.y <= -player_->height()) return true;
  // He must be a whole width past a side to be out, and raised walls rule the sides out. Rising
  // above the window never counts.
  return !walls_ && (at.x <= -player_->width() || at.x >= windowWidth() + player_->width());
}

void CircleSpinnerLayer::land(CircleSpinnerRole& ring) {
  // Taken from where he touched, so he rides on from that point of the rim.
  angle_ = toDegrees((player_->position() - ring.position()).angleTo({0, 1}));
  if (angle_ < 0) angle_ += 360;
  // A refused visit ends the run before currentRing_ changes, so a continue leads back to the ring
  // before.
  if (!ring.visit()) {
    putOnRim(ring);
    return crash(kFailSound);
  }
  walls_ = ring.raisesWalls();
  leftWall_->setVisible(walls_);
  rightWall_->setVisible(walls_);
  sounds().basketballCollisionBoard();

  flying_ = false;
  currentRing_ = &ring;
  clingToCurrentRing();
  world_->dropWhatIsFarBelow();
}

void CircleSpinnerLayer::clingToCurrentRing() {
  velocity_ = {};
  putOnRim(*currentRing_);
  player_->setFlippedX(!currentRing_->clockwise());
  orbiting_ = true;
  // Every landing and every continue starts a fresh ride of up to two turns.
  turnTotal_ = 0;
}

void CircleSpinnerLayer::halt() {
  // update() looks at this straight after moving him, to leave the rest of the step undone.
  stopUpdates();
  setHearsTouches(false);
}

void CircleSpinnerLayer::dropOff() {
  halt();
  sounds().playEffect(kFailSound);
  const Action hop = moveBy(0.4f, {0, 180});
  const Action fall = moveTo(0.6f, {player_->x(), -player_->height()});
  // gameOver() waits for the hop and the fall, 1 s in all.
  player_->run(sequence(easeSineOut(hop), easeSineIn(fall), call([this] { gameOver(); })));
  trail_->run(sequence(hop, fall));
}

void CircleSpinnerLayer::leaveWindow() {
  crash(walls_ ? "music/Sound_die.mp3" : kFailSound);
  coinLayer().shakeDirector();
  if (!walls_) showFallMarkAtSide(*world_, player_->position());
}

void CircleSpinnerLayer::crash(const char* sound) {
  halt();
  sounds().playEffect(sound);
  sounds().BreakLinerDeath();
  shakeScene(kShakeStrength);
  // Gives the shake and the sounds 1 s before the ending.
  after(1, "ending", [this] { delayGameOver(); });
}

void CircleSpinnerLayer::shakeScene(float strength) { run(Shake::rattle({0, strength})); }

void CircleSpinnerLayer::gameOver() {
  // With too few points && skips the exchange, so the one offer after a drop is not used up.
  // delayGameOver() does not look at this flag.
  endRun(reviveCounter_ >= kPointsPerContinue && !std::exchange(continueOffered_, true));
}

void CircleSpinnerLayer::delayGameOver(float) {
  trail_->setVisible(false);
  endRun(reviveCounter_ >= kPointsPerContinue);
}

// Unlike in other games, a run can earn one continue after another.
void CircleSpinnerLayer::endRun(bool offerContinue) {
  for (Node* child : children()) child->stopAllActions();
  if (!offerContinue) return popUpgameOver();
  showContinueOffer([this] { recoveryGame(); }, [this] { popUpgameOver(); });
}

void CircleSpinnerLayer::recoveryGame() {
  // Counting from -1, it takes 21 more passes to reach the 20 for another offer.
  reviveCounter_ = -1;
  resumeOnTap_ = true;
  // Puts him back on the rim at once, though nothing turns until a tap starts the updates.
  clingToCurrentRing();

  const Action ready = call([this] {
    if (orbiting_) flying_ = false;  // two quick taps may have launched him during the blink
    trail_->setVisible(true);
  });
  // Scrolls the course back to its height during the last ride: from -900 to -500 it moves up 400
  // px in 1 s. Touches are heard only after that, so the tap that resumes cannot come while it is
  // moving.
  world_->run(sequence(moveBy(1, {0, orbitWorldY_ - world_->y()}), call([this, ready] {
                         setHearsTouches(true);
                         player_->run(sequence(blink(0.3f, 2), ready));
                       })));
}

}  // namespace mv::ring_hopper

/*
 * Runs a bird through the scrolling pillars as a small state machine that update() steps. While it
 * flies, each step tops up the ground and the pillars, moves the bird, then tests the ground
 * before the pillars. Either hit leads to crash(), which pauses the children and passes on two
 * outcomes: recoveryGame(), which waits for a tap in ResumeOnTap, or Falling, which ends in land()
 * and the result. Speeds and turns count per step and not per second, which is why update()
 * ignores its time argument.
 */
#include "games/action/pillar_bird/FlappyBirdLayer.h"

#include "shell/backdrop/Vista.h"
#include "shell/play/Kit.h"

namespace mv::pillar_bird {
namespace {

constexpr float kGroundY = 135;
constexpr float kFlapSpeed = 12;   // px a step
constexpr float kDiveSpeed = -12;  // px a step; any faster, and the nose goes down
constexpr float kGravity = 0.7f;   // px a step, each step
constexpr float kDeadGravity = 1;
constexpr float kNoseUp = -10;  // degrees
constexpr float kNoseDown = 90;
constexpr float kRaiseRate = 8;  // degrees a step
constexpr float kDiveRate = 5;
constexpr float kDeadDiveRate = 4;

constexpr Ending kEnding{.continueFrom = 10, .offerZ = 200, .state = RunState::Fail};

enum Depth { kWorldZ = 3, kBirdZ = 20 };

Vec2 startPosition() { return {windowWidth() * 0.35f, windowHeight() / 2}; }

}  // namespace

Scene* FlappyBirdLayer::createScene() { return Scene::holding(make<FlappyBirdLayer>()); }

FlappyBirdLayer::FlappyBirdLayer() : GameLayer(kEnding) {
  useSkeleton(Ball54::kAnimationFile);
  worldNode_ = addChild(make<World>(), kWorldZ);
  addScoreBar();
  Vista::addWithSky(*this)->follow(*worldNode_);
  initBird();
  listen({.began = [this](const Touch&) { return onTouchBegan(); }});
  startUpdates();
}

void FlappyBirdLayer::initBird() {
  bird_ = addChildAt(make<Ball54>(), startPosition(), kBirdZ);
  bird_->setAnchor({0.65f, 0.5f});
}

bool FlappyBirdLayer::onTouchBegan() {
  // The tap that ends the wait also flaps, since the state is Flying by the next test. The extra
  // pair goes in before the world moves again: the continue may have removed the last one, and
  // keepUpPillars() reads the end of the list without checking that there is one.
  if (state_ == State::ResumeOnTap) {
    state_ = State::Flying;
    worldNode_->createObstacle();
    worldNode_->resume();
  }
  if (state_ != State::Flying) return false;
  if (startPlay()) worldNode_->createObstacle();
  sounds().playEffect("music/Fly_fly.mp3");
  // Set and not added to, so quick taps do not pile up. The bird then climbs 11.3 px, 10.6 px and
  // so on for 17 steps, about 97 px in all.
  speed_ = kFlapSpeed;
  return true;
}

void FlappyBirdLayer::update(float /*dt*/) {
  if (state_ == State::Falling) return fall();
  if (state_ != State::Flying) return;
  worldNode_->keepUpGround();
  // Before the first tap the ground already scrolls, but the bird hovers and there is no pair for
  // keepUpPillars() to read.
  if (!started()) return;
  worldNode_->keepUpPillars();
  fly();
}

void FlappyBirdLayer::fly() {
  speed_ -= kGravity;
  // The top of the window stops the bird but leaves its speed alone, so it stays there until
  // gravity has used up the flap.
  bird_->setY(std::min(bird_->y() + speed_, windowHeight()));
  if (bird_->y() < kGroundY) return hitGround();
  lean();
  StoneCollision();
}

void FlappyBirdLayer::lean() {
  bird_->showRising(speed_ > 0);
  if (speed_ > 0) {
    showTilt(tilt_ - kRaiseRate);
  } else if (speed_ < kDiveSpeed) {
    showTilt(tilt_ + kDiveRate);
  } else {
    // Makes the next dive count from level: its first step shows 5 degrees, and the clamp at 90 is
    // reached after 18.
    tilt_ = 0;  // unshown: the nose stays up until the dive begins
  }
}

void FlappyBirdLayer::showTilt(float degrees) {
  tilt_ = std::clamp(degrees, kNoseUp, kNoseDown);
  bird_->setRotation(tilt_);
}

// Without the tail and the corners, so that a near miss is a miss.
Rect FlappyBirdLayer::birdBox() const {
  const Rect box = bird_->box();
  // Takes 18 px off the left, 10 off the right, 14 off the bottom and 12 off the top.
  return {box.x + 18, box.y + 14, box.width - 28, box.height - 26};
}

void FlappyBirdLayer::StoneCollision() {
  const Rect box = birdBox();
  for (PillarPair* pair : worldNode_->obstacles().all()) {
    // The exchange runs only once the bird is beyond the pair's left edge, and marks the pair, so
    // it scores a single time. Points and pick-ups come before the pillar test and so still count
    // in the step of a crash.
    if (bird_->x() > pair->worldPosition().x && !std::exchange(pair->scored, true)) rushScore();
    const PillarPair::PickUp taken = pair->take(box);
    if (taken == PillarPair::PickUp::Watermelon) collectWatermelon(pair->pickUpPosition());
    if (taken == PillarPair::PickUp::Star) collectStar(pair->pickUpPosition());
    if (pair->blocks(box)) return hitPillar(*pair);
  }
}

void FlappyBirdLayer::rushScore() {
  sounds().playEffect("music/Cactus_score.mp3");
  addScore(1);
}

void FlappyBirdLayer::hitPillar(PillarPair& pair) {
  shakeScene(2.5f);
  sounds().basketballCollisionBoard();
  pair.inTheWay = true;
  crash();
}

void FlappyBirdLayer::hitGround() {
  const auto isAhead = [this](const PillarPair& pair) { return pair.worldPosition().x > bird_->x(); };
  // Pairs are added from left to right, so the first one ahead is also the nearest. It is marked
  // so that the continue clears it from the path of the bird.
  if (PillarPair* next = worldNode_->obstacles().first(isAhead)) next->inTheWay = true;
  crash();
}

void FlappyBirdLayer::crash() {
  state_ = State::Stopped;
  // Pauses the children but not the layer itself, whose own actions, such as the shake and the
  // delay in recoveryGame(), have to go on.
  for (Node* child : children()) child->pause();
  coinLayer().shakeDirector();
  continueOrFinish([this] { recoveryGame(); }, [this] { popUpgameOver(); });
}

void FlappyBirdLayer::shakeScene(float strength) { run(Shake::rattle({0, strength})); }

void FlappyBirdLayer::recoveryGame() {
  for (Node* child : children()) child->resume();
  // The bird has to be awake to blink, but the world must hold still until the tap.
  worldNode_->pause();
  showTilt(0);
  speed_ = 0;
  bird_->setPosition(startPosition());
  bird_->addChildAt(effects().reviveArm(1), bird_->size().centre() - Vec2(6, 0), -1);
  bird_->run(sequence(blink(0.5f, 3), delay(0.1f), call([this] { worldNode_->removePillarsInTheWay(); })));
  // The marked pillars go after 0.5 + 0.1 = 0.6 s, so a tap is accepted only once they are gone.
  run(sequence(delay(0.65f), call([this] { state_ = State::ResumeOnTap; })));
}

void FlappyBirdLayer::fall() {
  // Starts from the speed at the crash, so a bird that was climbing still rises a little before it
  // drops.
  speed_ -= kDeadGravity;
  showTilt(tilt_ + kDeadDiveRate);
  bird_->shift({0, speed_});
  if (bird_->y() <= kGroundY) land();
}

void FlappyBirdLayer::land() {
  sounds().playOneOf("music/Floors/Floors_die_0%d.mp3", 4);
  bird_->setY(kGroundY);
  showTilt(kNoseDown);
  state_ = State::Stopped;
  stopUpdates();
  // Has to come before the tumble below, which it would otherwise cancel.
  for (Node* child : children()) child->stopAllActions();
  const int turn = randomInt(200, 310);
  bird_->run(together(rotateBy(0.3f, turn), moveBy(0.3f, {randomInt(80, 160), 0})));
  run(sequence(delay(0.35f), call([this] { showResult(); })));
}

}  // namespace mv::pillar_bird

/*
 * Runs the game from the first tap to the ending. That tap only starts play; later ones make a
 * standing jelly jump. Contacts decide what a bar does to it, and a landing on a new gate leaves a
 * flag, which the next update turns into a point, a scroll and another gate. Gates, jelly and
 * water are children of one world node that moves down, so their y values compare directly, while
 * heights in the window need converting. Once the game is over, taps, contacts and updates are
 * ignored until a revive.
 */
#include "games/physics/jelly_gates/JellyJumpGame.h"

#include "engine/physics/PhysicsScene.h"
#include "games/physics/jelly_gates/Bodies.h"
#include "shell/backdrop/Vista.h"
#include "shell/play/Kit.h"

namespace mv::jelly_gates {
namespace {

constexpr float kBaseY = 242;
constexpr float kGateSpacing = 300;
constexpr float kStandingHeight = 55;  // px from a gate's top to the jelly's centre
constexpr float kLowestLine = 50;      // px above the bottom of the window
constexpr float kLineSpeed = 200;      // px/s
constexpr float kFirstGateSeconds = 2;
constexpr float kRevivedGateSeconds = 1.2f;
constexpr int kSprintEvery = 10;  // gates; then come a few that close faster and faster
constexpr int kSprintLength = 3;

constexpr Ending kEnding{.continueFrom = 10, .offerZ = 101, .state = RunState::Fail};

float hundredths(int least, int most) { return randomInt(least, most) / 100.f; }

}  // namespace

Scene* JellyJumpGame::createScene() { return PhysicsScene::holding(make<JellyJumpGame>()); }

JellyJumpGame::JellyJumpGame() : GameLayer(kEnding) {
  loadEffect();
  Vista* vista = Vista::addWithSky(*this);
  addScoreBar();
  world_ = addChild(make<Node>());
  vista->follow(*world_);
  infoBg();
  listen({.began = [this](const Touch&) { return touchBegan(); }, .swallows = false});
  listenToContacts(*this, {.began = [this](const Contact& contact) {
    contactBegan(contact);
    return true;
  }});
}

void JellyJumpGame::loadEffect() {
  useSkeleton("image/JellyJump/JellyJump_renwu/JellyJump_renwu.ExportJson");
  useSkeleton("image/Climber/climber_huoyan/climber_huoyan.ExportJson");
  useSkeleton("image/DuckShakeOff/DuckOff_xigua/DuckOff_xigua.ExportJson");
}

void JellyJumpGame::infoBg() {
  riseLine_ = makeSprite(themed("image/JellyJump/theme_%s/JellJump_8.png"), {0, 1});
  world_->addChildAt(riseLine_, {0, kLowestLine}, 10);
  gates_.push_back(world_->addChildAt(Gate::createBase(), {0, kBaseY}, 9));
  createJelly();
}

void JellyJumpGame::createJelly() {
  jelly_ = world_->addChildAt(make<Jelly>(), {windowWidth() / 2, kBaseY + kStandingHeight});
}

bool JellyJumpGame::touchBegan() {
  if (over_) return false;
  if (startPlay()) {
    startLineSoon();
    startUpdates();
    addObs();
    return false;
  }
  if (jelly_->getJellyState() == Jelly::JELLY_STAND) {
    sounds().playEffect("music/1010/1010_up.mp3");
    jelly_->jump();
  }
  return true;
}

void JellyJumpGame::update(float dt) {
  if (over_) return;
  jelly_->updateData(dt);
  // The flag is cleared as it is read, so one landing gives one gate and one point.
  if (std::exchange(newGateReached_, false)) {
    addObs();
    addScore(1);
  }
  if (gates_.front()->worldPosition().y < -windowHeight()) {
    gates_.front()->removeFromParent();
    gates_.pop_front();
  }
  raiseLine(dt);
}

void JellyJumpGame::raiseLine(float dt) {
  // The water is kept from falling behind the window: with the world 600 px down, 50 px on the
  // screen is 650 in the world, so water at 400 is lifted to 650 before it rises.
  riseLine_->setY(std::max(riseLine_->y(), world_->worldToLocal({0, kLowestLine}).y) + lineSpeed_ * dt);
  if (riseLine_->y() <= jelly_->y()) return;
  sounds().playOneOf("music/Floors/Floors_die_0%d.mp3", 4);
  gameOver(Jelly::kCaught);
}

void JellyJumpGame::startLineSoon() {
  // A speed of 0 stops the rise, yet the water still keeps up with the scrolling.
  lineSpeed_ = 0;
  after(1, "line", [this] { lineSpeed_ = kLineSpeed; });
}

void JellyJumpGame::addObs() {
  ++gatesMade_;
  // Empty at the first tap, when the base is already in place. Later calls follow a landing and
  // bring the world down by one gate.
  if (!scrollQueue_.empty()) {
    scrollDown(3.5f, kGateSpacing);
    scrollQueue_.pop_front();
  }
  addGate(gates_.size() >= 2 ? drawGate() : Gate::createObs(kFirstGateSeconds));
}

Gate* JellyJumpGame::drawGate() const {
  // Gates 11, 12 and 13 close in 0.8, 0.7 and 0.6 s, as do 21 to 23 and so on; the first ten have
  // no sprint.
  const int sprintStep = gatesMade_ > kSprintEvery ? gatesMade_ % kSprintEvery : 0;
  if (sprintStep >= 1 && sprintStep <= kSprintLength) return Gate::createObs(0.9f - sprintStep * 0.1f);
  // One in five of the others swings, from the third gate on.
  if (randomInt(1, 5) == 1 && gatesMade_ > 2) return Gate::createObs2(hundredths(50, 80));
  return Gate::createObs(hundredths(70, 120));
}

void JellyJumpGame::addGate(Gate* gate) {
  gate->setTag(++gateCount_);
  gates_.push_back(world_->addChildAt(gate, {0, gates_.back()->y() + kGateSpacing}));
  scrollQueue_.emplace_back(gate);
}

void JellyJumpGame::scrollDown(float seconds, float distance) {
  world_->run(easeBackOut(easeSineOut(moveBy(seconds, {0, -distance}))));
}

void JellyJumpGame::contactBegan(const Contact& contact) {
  if (over_ || !contact.withTag(kJellyBody)) return;
  if (Body* bar = contact.withTag(kBarBody)) hitBar(*bar->node());
  if (Body* pickUp = contact.withTag(kPickUpBody)) collect(*pickUp->node());
}

void JellyJumpGame::hitBar(const Node& bar) {
  auto& gate = static_cast<Gate&>(*bar.parent());
  const bool passed = gate.tag() <= lastGate_;
  switch (Jelly::hitAt(jelly_->getJellyState(), jelly_->worldPosition().y - bar.worldPosition().y, passed)) {
    case Jelly::BarHit::Nothing: return;
    case Jelly::BarHit::Bounce: return jelly_->bounceDown();
    case Jelly::BarHit::Crush: sounds().JellyJumpClamp(); return gameOver(Jelly::kCrushed);
    case Jelly::BarHit::Land:
      landOn(gate);
      // Falling back on a passed gate stops the jelly but gives no point.
      if (passed) return;
      lastGate_ = gateCount_;
      newGateReached_ = true;
      return gate.showPassed();
  }
}

void JellyJumpGame::landOn(const Gate& gate) {
  sounds().JellyJumpFall();
  // Standing sets the speed to 0 at the next update, so only the hop below moves the jelly to its
  // place.
  jelly_->setJellyState(Jelly::JELLY_STAND);
  jelly_->run(jumpTo(0.1f, {jelly_->x(), gate.y() + kStandingHeight}, 5));
  jelly_->setArmState(Jelly::kLanding);
}

void JellyJumpGame::collect(Node& pickUp) {
  if (pickUp.tag() == Gate::kStar) {
    collectStar(pickUp.worldPosition());
  } else {
    collectWatermelon(pickUp.worldPosition());
  }
  pickUp.removeFromParent();
}

void JellyJumpGame::gameOver(Jelly::Movement death) {
  over_ = true;
  jelly_->setArmState(death);
  shakeLayer(*this, 0.2f, {0, 20});
  coinLayer().shakeDirector();
  after(1, "ending", [this] { continueOrFinish([this] { revive(); }); });
}

void JellyJumpGame::revive() {
  // Taken before a new gate goes in, as the jelly restarts on what is now the top one, which
  // counts as passed but adds no point.
  const Gate& gate = *gates_.back();
  lastGate_ = gate.tag();
  jelly_->setVisible(true);
  jelly_->setJellyState(Jelly::JELLY_STAND);
  jelly_->setArmState(Jelly::kIdle);
  jelly_->setPosition({windowWidth() / 2, gate.y() + kStandingHeight});
  showRevival(*jelly_);

  // A gate at 500 on the screen comes down by 258, to where the base began.
  scrollDown(1.2f, gate.worldPosition().y - kBaseY);
  addGate(Gate::createObs(kRevivedGateSeconds));
  over_ = false;
  startLineSoon();
}

}  // namespace mv::jelly_gates

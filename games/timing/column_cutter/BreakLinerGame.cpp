#include "games/timing/column_cutter/BreakLinerGame.h"

#include "engine/nodes/MotionStreak.h"
#include "shell/backdrop/Vista.h"
#include "shell/play/FallMark.h"
#include "shell/play/Kit.h"

namespace mv::column_cutter {
namespace {

using enum BreakLine::E_LineType;

constexpr Ending kEnding{.offerZ = 101, .state = RunState::Fail};

constexpr float kWaitingTilt = 10;  // degrees
constexpr MotionStreak::Style kStreak{
    .fadeSeconds = 5, .shortestSegment = 5, .width = 20, .color = {255, 0, 0}};
constexpr Color kChipColor{0, 224, 57};
constexpr Color kDeathColor{255, 56, 0};
constexpr float kFallMarkY = 100;

constexpr float kMelonInterval = 5;  // s
constexpr float kStarInterval = 4;   // s
constexpr float kPickUpSeconds = 5;
constexpr float kPickUpReach = 30;  // px

enum Z { kDeathZ = 9, kMarkZ = 10, kChipsZ = 99 };

float laneX(Side side) { return windowWidth() * (side == Side::Left ? 1 : 5) / 6; }

Vec2 startingPoint() { return {laneX(Side::Left), windowHeight() * 0.25f + 100}; }

}  // namespace

Scene* BreakLinerGame::createScene() { return Scene::holding(make<BreakLinerGame>()); }

BreakLinerGame::BreakLinerGame() : GameLayer(kEnding) {
  addScoreBar();
  Vista::addWithSky(*this);
  world_ = addChildAt(make<Node>(), windowCentre());
  world_->setRotation(kWaitingTilt);
  column_ = world_->addChildAt(make<Column>(), {0, -windowHeight() / 2});
  column_->fill();
  breaker_ = world_->addChild(make<Breaker>());
  breaker_->placeAt(startingPoint());
  streak_ = column_->addChild(make<MotionStreak>("image/BreakLiner/breaklinker.png", kStreak));

  listen({.began = [this](const Touch&) {
    if (phase_ == Phase::Dead) return false;
    if (phase_ == Phase::Waiting) start();
    if (breaker_->getBreakTurn()) dash();
    return true;
  }});
  startUpdates();
}

void BreakLinerGame::update(float dt) {
  moveStreak();
  column_->scroll(dt);
  if (phase_ == Phase::Waiting) return;

  if (phase_ == Phase::Playing) {
    if (breaker_->pickPoint().y < 0) breakerFall();
    while (const auto place = takeReached(melons_)) collectWatermelon(*place);
    while (const auto place = takeReached(stars_)) collectStar(*place);
  }
  breaker_->updateData();
}

void BreakLinerGame::moveStreak() { streak_->setPosition(column_->worldToLocal(breaker_->trailPoint())); }

void BreakLinerGame::start() {
  startPlay();
  phase_ = Phase::Playing;
  world_->setRotation(0);
  every(kMelonInterval, "watermelon", [this] { addWaterMelon(); });
  every(kStarInterval, "star", [this] { addStar(); });
}

void BreakLinerGame::dash() {
  const Vec2 impact = breaker_->impactPoint();
  breaker_->dash();
  BreakLine* line = column_->lineAt(impact);
  if (!line) return;

  const BreakLine::E_LineType face = line->faceTowards(breaker_->getBreakerState());
  if (face == Cut) return cut(*line, impact);
  if (face == Bounce) return bounceOff(*line, impact);
  sounds().BreakLinerDeath();
  gameOver(impact);
}

void BreakLinerGame::cut(BreakLine& line, Vec2 impact) {
  sounds().playEffect("music/Card_send.mp3");
  sounds().playEffect("music/Cactus_score.mp3");
  const Side from = breaker_->getBreakerState();
  column_->cut(line, impact, from);
  breaker_->crossAt(impact);
  addScore(1);

  Particles* chips =
      addParticles(*this, "image/BreakLiner/heisi_chuanguo.plist", impact - Vec2(0, 25), kChipsZ);
  chips->setStartColor(kChipColor);
  chips->setEndColor(kChipColor);
  chips->setScaleX(inwardsFrom(from));
}

void BreakLinerGame::bounceOff(BreakLine& line, Vec2 impact) {
  sounds().BreakLinerBounce();
  if (line.getLineType() == Bounce) line.setLineType(Deadly);
  breaker_->reboundFrom(impact);
}

void BreakLinerGame::addWaterMelon() { melons_.add(addPickUp(kWatermelonPicture, 100)); }

void BreakLinerGame::addStar() { stars_.add(addPickUp(kStarPicture, 200)); }

Sprite* BreakLinerGame::addPickUp(const char* picture, float heightAboveWindow) {
  const Vec2 place{laneX(randomInt(1, 2) == 1 ? Side::Left : Side::Right),
                   windowHeight() + heightAboveWindow};
  Sprite* pickUp = column_->addChildAt(make<Sprite>(picture), column_->worldToLocal(place));
  pickUp->run(sequence(delay(kPickUpSeconds), removeSelf()));
  return pickUp;
}

// Removes one that the breaker has reached, and answers where it was.
std::optional<Vec2> BreakLinerGame::takeReached(const NodeList<Sprite>& pickUps) {
  Sprite* reached = pickUps.first([this](const Sprite& pickUp) {
    return pickUp.worldPosition().distanceTo(breaker_->pickPoint()) < kPickUpReach;
  });
  if (!reached) return {};
  const Vec2 place = reached->worldPosition();
  reached->removeFromParent();
  return place;
}

void BreakLinerGame::breakerFall() {
  sounds().playOneOf("music/Whack/Whack_hit0%d.mp3", 4);
  gameOver({laneX(breaker_->getBreakerState()), kFallMarkY});
}

void BreakLinerGame::gameOver(Vec2 place) {
  phase_ = Phase::Dead;
  stopTimer("watermelon");
  stopTimer("star");
  breaker_->die();
  streak_->setVisible(false);

  addChildAt(effects().npcHeadDeath(kDeathColor), place, kDeathZ);
  addChildAt(makeOutMark(), place, kMarkZ);
  shakeLayer(*this, 0.2f, {40, 40});
  coinLayer().shakeDirector();
  after(1, "continue", [this] { decideContinue(); });
}

void BreakLinerGame::decideContinue() {
  world_->setRotation(kWaitingTilt);
  breaker_->setVisible(false);
  continueOrFinish([this] { revive(); });
}

void BreakLinerGame::revive() {
  phase_ = Phase::Waiting;
  breaker_->placeAt(startingPoint());
  breaker_->revive();
  moveStreak();
  streak_->clear();
  streak_->setVisible(true);
}

}  // namespace mv::column_cutter

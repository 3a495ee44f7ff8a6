/*
 * Runs the cup game by stepping the physics world from its own update(). The first touch releases
 * the hopper's balls and sends out the cups; later touches open and close the hopper. Contacts put
 * balls into cups and score them, while each cup moves itself and reports its laps to
 * turnCircle(). After each step the update removes a lost ball, lets a reserve ball go in its
 * place and drops cups that come up the left side empty. Running out of balls or cups leads to
 * gameOver().
 */
#include "games/physics/ball_cups/HundredBalls.h"

#include "engine/nodes/NineSlice.h"
#include "engine/physics/PhysicsScene.h"
#include "games/physics/ball_cups/HBall.h"
#include "games/physics/ball_cups/Hopper.h"
#include "games/physics/ball_cups/HundredCup.h"
#include "games/physics/ball_cups/Machine.h"
#include "shell/play/Kit.h"

namespace mv::ball_cups {
namespace {

constexpr Vec2 kGravity{0, -2000};
// With two containers of 35 this makes the hundred balls.
constexpr int kHopperBalls = 30;
constexpr int kBallsPerContainer = 35;
constexpr int kCups = 8;
constexpr float kLostBelow = -10;
constexpr float kMelonInterval = 6;  // s
constexpr int kMelonTag = 134;
constexpr float kMelonSweep = 300;  // px
constexpr float kEndingSeconds = 1.5f;

// In px below the top of the track.
constexpr float kHopperDrop = 330;
constexpr float kMelonDrop = 519;

// The colour that a cup may take, by the laps that the reference cup has made.
int colourDueAfter(int laps) { return laps == 1 ? 1 : laps == 2 ? 2 : laps == 4 ? 3 : 0; }

}  // namespace

Scene* HundredBalls::createScene() {
  // The scene leaves stepping to the game, so the world stands still unless update() runs.
  return PhysicsScene::holding(make<HundredBalls>(), kGravity, Stepping::ByTheGame);
}

HundredBalls::HundredBalls()
    : GameLayer({.continueFrom = Ending::kNever}),
      track_(Rect::around(windowCentre(), {windowWidth() - 100, windowHeight() - 300})) {
  // The hopper built by addBigCup() makes its minder from this skeleton, so it is loaded first.
  useSkeleton("image/HundredBalls/hopper_minder.ExportJson");
  reseed48FromClock();
  addScoreBar();
  addChild(UniversalLayer::create());
  startUpdates();
  every(kMelonInterval, "watermelon", [this] { updateAddWater(); });
  addBoard();

  const Vec2 top{track_.centre().x, track_.top()};
  // The hopper's balls must be added first: startCups() releases the first 30 entries, and the
  // reserve is later released in list order.
  addBalls(kHopperBalls, 6, top + Vec2(-45, -118), {1, -1});
  addBalls(kBallsPerContainer, 7, top + Vec2(-220, -170), {1, 1});
  addBalls(kBallsPerContainer, 7, top + Vec2(220, -170), {-1, 1});
  addBigCup();

  const auto lift = [this](const Touch&) { hopper_->setOpen(false); };
  listen({.began =
              [this](const Touch&) {
                // The touch that starts the game sends out the cups and leaves the hopper shut.
                startPlay() ? startCups() : hopper_->setOpen(true);
                return true;
              },
          .ended = lift,
          .cancelled = lift});
  listenToContacts(*this, {.began = [this](const Contact& contact) {
    onContact(contact);
    return true;
  }});
}

void HundredBalls::doShakeAction(float strength) { run(Shake::rattle({strength, 0})); }

void HundredBalls::addBoard() {
  addChildAt(make<NineSlice>("image/HundredBalls/hundredBallBg.png", track_.size()), track_.centre());
  for (Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
    Sprite* gear = addChild(make<Sprite>("image/HundredBalls/100balls_Gear.png"));
    const Vec2 reach = track_.size().centre() - gear->size().centre() - Vec2(10, 10);
    gear->setPosition(track_.centre() + Vec2(corner.x * reach.x, corner.y * reach.y));
    gear->run(forever(rotateBy(0.5f, 45)));
  }
}

// Fills row by row from `first`, with the signs of `direction` choosing where the grid grows. In
// six columns, ball 8 stands in column 2 of row 1, both counted from 0.
void HundredBalls::addBalls(int count, int columns, Vec2 first, Vec2 direction) {
  for (int i = 0; i < count; ++i) {
    HBall* ball = addChild(make<HBall>(), 5);
    ball->setPosition(first + Vec2(direction.x * (i % columns) * ball->width(),
                                   direction.y * (i / columns) * ball->height()));
    balls_.push_back(ball);
  }
}

void HundredBalls::addBigCup() {
  hopper_ = addChildAt(make<Hopper>(), {windowWidth() / 2, track_.top() - kHopperDrop});
}

void HundredBalls::startCups() {
  for (int i = 0; i < kHopperBalls; ++i) balls_[i]->release();
  // The divisors are cup speeds in px a second: 10 and 2 px a step at sixty steps. For a spacing
  // of 600 px the gaps are 1 s and 5 s, and the cups set out after 0, 1, 2, 7, 12 seconds and so
  // on.
  const float fastGap = cupSpacing(track_) / 600;
  const float slowGap = cupSpacing(track_) / 120;
  for (int i = 0; i < kCups; ++i) {
    const float wait = i < 2 ? i * fastGap : 2 * fastGap + (i - 2) * slowGap;
    run(sequence(delay(wait), call([this, i] { addCup(i + 1); })));
  }
}

void HundredBalls::addCup(int index) {
  auto* cup = make<HundredCup>(track_, index, [this](HundredCup& turning) { turnCircle(turning); });
  cups_.push_back(addChildAt(cup, {track_.right() - 150, track_.top()}, 3));
  if (index > 1) return;
  refCup_ = cup;
  // A cup starts at count 1 a little before the top-right corner, and its first pass there makes 2
  // without a full round. Counting from 2 leaves whole rounds.
  refLap_ = 2;
}

void HundredBalls::update(float) {
  // The step is fixed and does not depend on the frame time. Lost balls are looked for after it,
  // when the positions are new.
  worldOf(*this).step(1.f / 120, 2);
  removeLostBall();
  if (balls_.empty()) gameOver();
  dropEmptyCups();
}

// Takes away at most one ball an update, and each one lost frees the next reserve ball, if there
// is one.
void HundredBalls::removeLostBall() {
  const auto lost = std::ranges::find_if(balls_, [](HBall* ball) { return ball->y() <= kLostBelow; });
  if (lost == balls_.end()) return;
  // Cups hold references to their balls, so a ball left in a list would keep its cup from counting
  // as empty.
  CupCheckDeleteBall(**lost);
  (*lost)->removeFromParent();
  balls_.erase(lost);

  const auto reserve = std::ranges::find_if_not(balls_, &HBall::released);
  if (reserve != balls_.end()) (*reserve)->release();
}

void HundredBalls::CupCheckDeleteBall(HBall& ball) {
  for (HundredCup* cup : cups_) cup->deleteBall(ball);
}

void HundredBalls::dropEmptyCups() {
  // Walks over a copy, because the loop erases from `cups_`. The cup leaves the list at once but
  // falls for a second before the check for the last one is made.
  for (HundredCup* cup : std::vector(cups_)) {
    if (cup->moveState() != HundredCup::Edge::Left || !cup->isEmpty()) continue;
    cup->stopRun();
    sounds().playEffect("music/Ball/Tabletennis_break.mp3");
    cup->run(sequence(easeOut(0.3f, moveBy(1, {0, -300})), removeSelf(), call([this] {
                        if (cups_.empty()) gameOver();
                      })));
    std::erase(cups_, cup);
    refCup_ = cups_.empty() ? nullptr : cups_.front();
    // A new reference cup starts from its present count, so the laps towards the colours begin
    // again at zero.
    if (refCup_) refLap_ = refCup_->lapCount();
  }
}

void HundredBalls::turnCircle(HundredCup& cup) {
  // The oldest cup sets the pace for all, which keeps them evenly spaced: at lap count 3 each
  // moves 2.3 px a step.
  if (const int laps = cups_.front()->lapCount(); laps > 2) {
    for (HundredCup* each : cups_) each->setSpeed(laps * 0.1f + 2);
  }
  if (!refCup_) return;
  const int due = colourDueAfter(refCup_->lapCount() - refLap_);
  // A colour is new while every cup's index is below it. The first goes to the reference cup,
  // later ones to the cup now at the corner if it still has its starting colour. A reference count
  // of 6 with `refLap_` 2 gives 4 laps, hence colour 3.
  const bool isNew = std::ranges::all_of(cups_, [due](HundredCup* each) { return each->colorIndex() < due; });
  HundredCup& chosen = due == 1 ? *refCup_ : cup;
  if (isNew && chosen.colorIndex() == 0) chosen.setCupColor(kCupColours[due]);
}

void HundredBalls::updateAddWater() {
  // One melon at a time. The values 0 to 50 bring none, so each try succeeds in about 49 cases of
  // 100.
  if (child(kMelonTag) || random48() % 100 <= 50) return;
  Sprite* melon = addChild(make<Sprite>(kWatermelonPicture), 0, kMelonTag);
  melon->setPosition({(windowWidth() - kMelonSweep) / 2, track_.top() - kMelonDrop});
  melon->run(forever(sequence(moveBy(2, {kMelonSweep, 0}), moveBy(2, {-kMelonSweep, 0}))));
  attachBody(*melon, Shape::edgePolygon({{-28, -6}, {18, 28}, {17, -28}}), kMelonMasks);
}

void HundredBalls::onContact(const Contact& contact) {
  Body* ball = contact.withCategory(kBallMasks.category);
  if (!ball) return;
  if (Body* sensor = contact.withCategory(kSensorMasks.category)) {
    // The sensor is a child node of its cup, so the cup is the parent of the node that was met.
    onContactBallAndCup(static_cast<HBall&>(*ball->node()),
                        static_cast<HundredCup&>(*sensor->node()->parent()));
  } else if (Body* melon = contact.withCategory(kMelonMasks.category)) {
    collectWatermelon(melon->node()->worldPosition());
    melon->node()->removeFromParent();
  }
}

void HundredBalls::onContactBallAndCup(HBall& ball, HundredCup& cup) {
  // The ball joins the cup before its rest is checked, so one that may not score yet is still
  // carried along.
  cup.addBall(ball);
  if (cup.colorIndex() != 0) ball.setColor(cup.cupColor());
  if (!ball.takeScore()) return;
  // Colours 0 to 3 are worth 2, 4, 6 and 8 points.
  const int points = 2 * (cup.colorIndex() + 1);
  addScore(points);
  sounds().playEffect("music/Cactus_score.mp3");
  cup.showPoints(points);
}

void HundredBalls::gameOver() {
  // update() calls this again and again once the balls are gone, so everything after the first
  // call is ignored.
  if (std::exchange(over_, true)) return;
  sounds().playEffect("music/GameFail.mp3");
  run(sequence(delay(kEndingSeconds), call([this] { addGameOverLayer(); })));
}

void HundredBalls::addGameOverLayer() {
  stopUpdates();
  // This also cancels cups that are still waiting to set out.
  stopAllActions();
  for (HundredCup* cup : cups_) cup->stopRun();
  showResult();
}

}  // namespace mv::ball_cups

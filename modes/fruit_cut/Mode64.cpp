/*
 * Runs one round, from the first touch to the result. update moves fruit and halves, settles
 * combos and drives the thrower, while finger moves do the cutting. A one-second timer raises
 * elapsed_; when it reaches 45, update stops the thrower and creates the pomegranate, whose events
 * then score, pay out and end the round. Freeze and burst both change the stage's time scale, so
 * GameOver and cleanup set it back to 1.
 */
#include "modes/fruit_cut/Mode64.h"

#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/MotionStreak.h"
#include "engine/ui/Panel.h"
#include "modes/fruit_cut/Art.h"
#include "modes/fruit_cut/CameraShock.h"
#include "shell/play/Kit.h"

namespace mv::fruit_cut {
namespace {

constexpr int kPlaySeconds = 45;
constexpr char kClockTimer[] = "clock";
constexpr float kCutRadius = 80;       // px
constexpr float kCriticalRadius = 20;  // px
constexpr int kCriticalPoints = 10;
constexpr int kBombPenalty = 10;
constexpr float kComboTime = 0.1f;  // s from the first cut of a series
constexpr int kLeastCombo = 3;
constexpr int kLastComboPicture = 6;

}  // namespace

Scene* Mode64::createScene() { return Scene::holding(make<Mode64>()); }

Mode64::Mode64() : GameLayer({.continueFrom = Ending::kNever}) {
  useSkeleton("image/FishFist/dayu_zhadan.ExportJson");
  useSkeleton(artFile("daxigua.ExportJson"));
  addChild(UniversalLayer::create());
  addScoreBar({.clock = true}).refreshTime(format("0:%02d", kPlaySeconds));
  touchCover_ = addChild(make<Panel>(windowSize()), kTouchCoverZ);
  initBaseModeStruct();
  listen({.began =
              [this](const Touch& touch) {
                onTouchBegan(touch.position);
                return true;
              },
          .moved = [this](const Touch& touch) { onTouchMoved(touch.position); },
          .ended = [this](const Touch&) { onTouchEnded(); }});
}

void Mode64::initBaseModeStruct() {
  comboWindow_ = kComboTime;
  thrower_.planBananas();
  Wbody();
}

void Mode64::Wbody() {
  // It shows where a shake pulls the backdrop away from the window's edge.
  addChildAt(make<ColorLayer>(kWhite, 255, windowSize() * 2), -windowCentre(), kUnderlayZ);

  const MotionStreak::Style blade{.fadeSeconds = 0.2f, .shortestSegment = 3, .width = 30};
  bladeTrail_ = addChild(make<MotionStreak>(fruitPicture("DaoGuang"), blade), kBladeTrailZ);
  bladeTrail_->setVisible(false);

  flash_ = addChildAt(make<Sprite>("image/ModeArcade/pix1.png"), windowCentre(), kBombFlashZ);
  flash_->setScale(4 * windowWidth(), 4 * windowHeight());
  flash_->setOpacity(0);
}

void Mode64::gameStart() {
  startUpdates();
  thrower_.throwNow();
  thrower_.addBoxes();
  startClock();
}

void Mode64::startClock() {
  every(1, kClockTimer, [this] { rushGameTime(); });
}

void Mode64::rushGameTime() {
  // elapsed_ starts at -1, so the first tick gives 45 and the 46th gives 0. A thaw after that
  // restarts the timer; its next tick goes past 45, is clamped to 0 and stops the timer again.
  const int left = std::max(0, kPlaySeconds - ++elapsed_);
  if (left == 0) stopTimer(kClockTimer);
  coinLayer().refreshTimeLab(left, true);
}

// The score stops at zero: a bomb cut at 4 points costs 4, not 10.
void Mode64::rushScore(int points) { setScore(std::max(0, score() + points)); }

void Mode64::update(float dt) {
  if (freeze_.runsOut(dt)) thaw();
  moveObjects(dt);
  moveHalves(dt);
  settleCombo(dt);
  thrower_.update(dt, elapsed_);
  if (elapsed_ < kPlaySeconds) return;

  // Repeated at each step, because a banana still in the air can call startFrenzy or resume when
  // it is cut after time is up.
  thrower_.stop();
  if (!pomegranate_) startBonus();
  pomegranate_->update(dt);
}

void Mode64::moveObjects(float dt) {
  for (Box64* box : thrower_.objects().all()) box->update(dt);
  // At most one object is taken away per step; another that is also below the line goes in a
  // following step.
  Box64* lost =
      thrower_.objects().first([](const Box64& box) { return box.hasFallenBelow(-windowHeight() / 5); });
  if (!lost) return;
  lost->removeFromParent();
  // Once the pomegranate is out, a lost banana must not set the thrower going again.
  if (pomegranate_) return;

  const int tag = lost->tag();
  if (tag == kLastOfFrenzyTag) thrower_.throwNow();
  // A frenzy banana that drops uncut resumes the thrower at once. A cut one starts the frenzy
  // instead, and the resume comes when the object tagged as its last is cut or lost.
  if (tag == kLastOfFrenzyTag || tag == kFrenzyBananaTag || tag == kFreezeBananaTag) thrower_.resume();
}

void Mode64::moveHalves(float dt) {
  for (BoxSplit* half : halves_.all()) half->update(dt);
  BoxSplit* gone = halves_.first([](const BoxSplit& half) { return half.y() < -windowHeight() / 2; });
  if (gone) gone->removeFromParent();
}

void Mode64::settleCombo(float dt) {
  comboWindow_ -= dt;
  // A series is paid when its window closes. Four cuts show combo4 and add 4 points to those of
  // the cuts themselves; eight show combo6 but still add 8. Setting the count to zero keeps the
  // next step from paying again.
  if (comboWindow_ >= 0 || comboCount_ < kLeastCombo) return;
  pictures_.addScorePicByStr(format("combo%d", std::min(comboCount_, kLastComboPicture)));
  rushScore(std::exchange(comboCount_, 0));
  sounds().playEffect("music/universal/Double_Hit_002.mp3");
}

void Mode64::thaw() {
  freeze_.end();
  startClock();
}

void Mode64::onTouchBegan(Vec2 point) {
  if (startPlay()) gameStart();
  if (pomegranate_) pomegranate_->fingerDown();
  bladeTrail_->setVisible(false);
  // The old trail is cleared before the move, or it would stretch from the end of the last swipe
  // to this point.
  bladeTrail_->clear();
  bladeTrail_->setPosition(worldToLocal(point));
  swipeAnchor_ = point;
}

void Mode64::onTouchMoved(Vec2 point) {
  if (gameOver_ && thrower_.objects().all().empty()) return;
  bladeTrail_->setVisible(true);
  bladeTrail_->setPosition(worldToLocal(point));
  // The anchor moves along with each whoosh, so a long swipe sounds again for every further half
  // window from the last anchor.
  if (point.distanceTo(swipeAnchor_) > windowWidth() / 2) {
    swipeAnchor_ = point;
    sounds().playEffect("music/ModeFruitCut64/Fruits_whoosh.mp3");
  }

  const auto distance = [point](const Box64& box) { return box.position().distanceTo(point); };
  // One move cuts at most one object. At 15 px from the centre of a fruit the cut is critical, at
  // 50 px it is plain, and at 80 px it misses.
  if (Box64* box = thrower_.objects().first([&](const Box64& near) { return distance(near) < kCutRadius; })) {
    box->tag() == kBombTag ? cutBomb(*box) : cutFruit(*box, distance(*box) < kCriticalRadius);
  }
  if (pomegranate_) pomegranate_->fingerMoved(point);
}

void Mode64::onTouchEnded() {
  if (pomegranate_) pomegranate_->fingerUp();
}

void Mode64::cutFruit(Box64& fruit, bool critical) {
  const Vec2 centre = fruit.position();
  sounds().playEffect(kCutSound);
  addDaoGuang(*this, centre);
  pictures_.aimAt(centre);
  splashJuice(*this, fruit.juiceFile, centre, 1.6f * fruit.scaleX(), kJuiceZ);
  releasePower(fruit);
  countCombo();
  if (critical) {
    pictures_.addScorePicByStr("critical");
    addParticles(*this, artFile("ballBomb2.plist"), centre, kFruitZ)->setScale(-1);
  }
  const boxSplitData split{.position = centre,
                           .height = fruit.y(),
                           .color = fruit.color(),
                           .critical = critical,
                           .tag = fruit.tag(),
                           .scale = fruit.scaleX(),
                           .halfName = fruit.halfName};
  for (BoxSplit* half : boxSplit(split)) halves_.add(addChild(half, kFruitZ));
  // A critical cut pays 10 in place of 1. Three cuts in one combo, one of them critical, bring 10
  // + 1 + 1 and then 3 more.
  rushScore(critical ? kCriticalPoints : 1);
  fruit.removeFromParent();
}

void Mode64::releasePower(const Box64& fruit) {
  if (fruit.tag() == kFrenzyBananaTag) thrower_.startFrenzy();
  if (fruit.tag() == kLastOfFrenzyTag) thrower_.resume();
  if (fruit.tag() == kFreezeBananaTag) {
    freeze_.start();
    // The clock stands still during a freeze, so frozen time is not taken from the 45 s; thaw
    // starts it again.
    stopTimer(kClockTimer);
  }
}

void Mode64::countCombo() {
  // Later cuts do not extend the window. The first cut after it has closed opens a new one and
  // drops a count that was too small to be paid.
  if (comboWindow_ <= 0) {
    comboWindow_ = kComboTime;
    comboCount_ = 0;
  }
  ++comboCount_;
}

void Mode64::cutBomb(const Box64& bomb) {
  if (gameOver_) return;
  CameraShockBig(*this, 5, 2, 30);
  sounds().playEffect("music/DefendEarth/Earth_bomb.mp3");
  thrower_.addBoxes();

  // Its depth is one above the flash, so the penalty stays visible while the flash fills the
  // window.
  Sprite* penalty = addChildAt(make<Sprite>(fruitPicture("10")), bomb.position(), kPenaltyZ);
  penalty->addChildAt(effects().playOnce("dayu_zhadan"), penalty->size().centre(), -1);
  penalty->setScale(0);
  penalty->run(sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1), delay(1), scaleTo(0.1f, 1.1f),
                        scaleTo(0.15f, 0), call([penalty] { labMoveEnd(*penalty); })));
  rushScore(-kBombPenalty);
  deletaAllBox();
}

void Mode64::deletaAllBox() {
  // A bomb ends a freeze early, which also starts the clock again.
  if (freeze_.active()) thaw();
  thrower_.removeObjects();
  deletaAllSplitBox();
  flash_->setOpacity(255);
  flash_->run(sequence(delay(0.5f), fadeOut(1)));
}

void Mode64::deletaAllSplitBox() { halves_.removeAll(); }

void Mode64::startBonus() {
  const auto gameOverAfter = [this](float seconds) { after(seconds, "game over", [this] { GameOver(); }); };
  Pomegranate::Events events;
  events.hit = [this] { rushScore(1); };
  // gameOverAfter is captured by copy, since the events fire long after this function has
  // returned.
  events.missed = [=, this] {
    gameOver_ = true;
    touchCover_->setTouchEnabled(true);
    gameOverAfter(0.05f);
  };
  // The burst stops updates, and with them the countdown of a freeze, so the freeze is made to run
  // out during the cracking. Without an active freeze this changes nothing.
  events.cracked = [this] { freeze_.dropTimeLeft(); };
  events.burst = [this] {
    gameOver_ = true;
    stopUpdates();
  };
  events.paid = [=, this](Vec2 position, int watermelons) {
    coinLayer().watermelon(position, watermelons);
    gameOverAfter(1.5f);
  };
  // Built in place because its timers and callbacks hold its address.
  pomegranate_.emplace(*this, std::move(events));
}

void Mode64::GameOver() {
  // Zooms and shakes on the layer must stop first, or they would move it again after it is put
  // back to zero.
  stopAllActions();
  stage().setTimeScale(1);
  thrower_.stop();
  touchCover_->setTouchEnabled(true);
  stopListening();  // the cover does not stop a finger that is already down
  setPosition({});
  after(0, "result", [this] { overSceneShow(); });
}

void Mode64::overSceneShow() {
  sounds().stopAllEffects();
  setPosition({});
  showResult();
}

// The time scale belongs to the stage, so leaving in mid-freeze or slow motion would otherwise
// slow whatever runs next.
void Mode64::cleanup() { stage().setTimeScale(1); }

}  // namespace mv::fruit_cut

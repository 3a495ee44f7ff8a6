/*
 * Lets a hero cross gaps on a stick that grows for as long as the finger is down. Letting go
 * judges the stick's length, and a chain of timers does the rest: a good stick leads through the
 * walk, the scroll back and the removal of the old pillar to the next touch, a bad one to a walk
 * off its end and a fall. The hero stands on pillars_[0] and aims for pillars_[1]. Touches during
 * the walk flip him, and upData watches for the crash and the fruit on his way.
 */
#include "modes/stick_bridge/Mode41.h"

#include "shell/backdrop/Vista.h"
#include "shell/play/FallMark.h"
#include "shell/play/Kit.h"

namespace mv::stick_bridge {
namespace {

constexpr float kGroundY = 440;
constexpr float kEdgeOffset = 25;  // px from where the hero stands to his pillar's right edge
constexpr float kHeroHalfWidth = 26;
constexpr float kWalkSpeed = 350;  // px/s
constexpr float kScrollSeconds = 0.4f;
constexpr float kStickDownSeconds = 0.6f;
constexpr float kMissDepth = 100;  // px below the window, where a fall ends
constexpr float kCrashDepth = 50;
constexpr int kLeastGap = 20;
constexpr int kOpeningPillars = 3;
constexpr int kGapSizes = 16;
constexpr int kWidthSizes = 6;
constexpr int kCentrePoints = 2;
constexpr int kPointsForContinue = 10;

enum Z { kHeroZ = 8, kPillarZ, kStickZ };

constexpr char kCanTouchTimer[] = "setCanTouchBegin";

float heroX() { return 0.15f * windowWidth(); }
// Where the right edge of the hero's pillar always comes to rest.
float edgeX() { return heroX() + kEdgeOffset; }

}  // namespace

Scene* Mode41::createScene() { return Scene::holding(make<Mode41>(0)); }

Mode41::Mode41(int startingScore)
    : GameLayer(
          {.continueFrom = startingScore + kPointsForContinue, .offerZ = 200, .state = RunState::Fail}) {
  useSkeleton("image/StickHero/StickHero_ren.ExportJson");
  useSkeleton("image/universal/StickHero_faguang.ExportJson");
  useSkeleton("image/StickHero/StickHero_shanguang.ExportJson");
  // The order counts from here on: CreateTiles draws a span from these widths and measures the
  // fruit that Wbody creates.
  InitializationSelfData();
  Wbody();
  CreateBasicTiles();
  CreateTiles();
  addScoreBar();
  setScore(startingScore);
  // A cancelled touch lets go as well, or the stick would go on growing with no finger down.
  const auto letGo = [this](const Touch&) { onTouchEnded(); };
  listen({.began =
              [this](const Touch&) {
                onTouchBegan();
                return true;
              },
          .moved = [this](const Touch&) { onTouchMoved(); },
          .ended = letGo,
          .cancelled = letGo});
  startUpdates();
}

void Mode41::InitializationSelfData() {
  maxWidth_ = 200;
  minWidth_ = 30;
  openingPillarsLeft_ = kOpeningPillars;
}

void Mode41::Wbody() {
  Vista::addWithSky(*this);
  addHills();
  // A pixel deep in the turf: touching a pillar is what forbids a flip there.
  hero_ = addChildAt(make<Walker>(), {heroX() - kHeroHalfWidth, kGroundY - 1}, kHeroZ);
  stick_ = addChildAt(make<Stick>(), {edgeX(), kGroundY}, kStickZ);
  fruit_ = addChild(make<Sprite>(kWatermelonPicture), kHeroZ);
  fruit_->setPosition({heroX(), kGroundY - fruit_->height()});
  fruit_->setVisible(false);
  fruit_->run(bobbing(2, 8));
}

void Mode41::addHills() {
  const std::string picture = themed("image/universal/theme_%s/universal_Hill_1.png");
  hill_ = addChildAt(makeSprite(picture, {}), {randomReal(0.4f, 0.6f) * windowWidth(), 0});
  // A foothill comes with three draws in seven.
  if (randomInt(0, 6) > 2) return;
  Sprite* foothill = hill_->addChild(makeSprite(picture, {}), 1);
  foothill->setScaleX(randomInt(5, 7) / 10.f);
  foothill->setScaleY(randomInt(5, 7) / 10.f);
  foothill->setX(randomInt(0, static_cast<int>(0.3f * hill_->width())));
}

void Mode41::CreateBasicTiles() { addPillar(Pillar::Kind::First, edgeX(), 0); }

void Mode41::CreateTiles() {
  drawSpan([this] { placeOpeningFruit(); });
  addPillar(Pillar::Kind::Target, span_.width, edgeX() + span_.gap);
  after(0.1f, "setGroundReadyTrue", [this] { setGroundReadyTrue(); });
}

// New pillars go to the back of the list, which keeps the one he stands on at index 0 and the
// target at 1.
Pillar& Mode41::addPillar(Pillar::Kind kind, float width, float x) {
  return *pillars_.emplace_back(addChildAt(make<Pillar>(kind, width), {x, kGroundY}, kPillarZ));
}

// The opening pillars are wide and near. Later ones depend on the clock's second: two within one second
// come out alike.
void Mode41::drawSpan(const std::function<void()>& fruitRule) {
  const bool opening = openingPillarsLeft_ > 0;
  reseed48FromClock();
  const int gapSize = random48() % kGapSizes;
  const float room = windowWidth() - maxWidth_ - edgeX() - kLeastGap;
  // In a window 640 wide, edgeX() is 96 + 25 = 121 and the room 640 - 200 - 121 - 20 = 299, so
  // later gaps run from 20 to 319. Even a pillar of maxWidth_ then ends at 121 + 319 + 200 = 640,
  // just inside the window.
  span_.gap = opening ? randomInt(kLeastGap, 150) : kLeastGap + room * gapSize / (kGapSizes - 1);
  // The rule reads the gap, so it has to run after that is set.
  fruitRule();
  reseed48FromClock();
  const int widthSize = random48() % kWidthSizes;
  // The steps run from 0 to 5 out of 6, so later widths start at 30 and stop a little above 170,
  // short of maxWidth_.
  span_.width = opening ? randomInt(150, 250) : minWidth_ + (maxWidth_ - minWidth_) * widthSize / kWidthSizes;
  if (opening) --openingPillarsLeft_;
}

void Mode41::placeOpeningFruit() {
  // This asks for the same room as drawFruitX, so the optional below holds a value.
  if (span_.gap < 3 * fruit_->width() || randomInt(0, 9) < 6) return;  // four times in ten
  fruit_->setX(*drawFruitX());
  fruit_->setVisible(true);
}

// It comes in from the right with the pillar.
void Mode41::bringInFruit() {
  const std::optional<float> x = drawFruitX();
  if (!x) return;
  fruit_->setX(1.2f * windowWidth());
  fruit_->setVisible(true);
  // It takes as long as the scroll, so the fruit settles together with the pillars.
  fruit_->run(moveBy(kScrollSeconds, {*x - fruit_->x(), 0}));
}

std::optional<float> Mode41::drawFruitX() const {
  const float width = fruit_->width();
  if (span_.gap < 3 * width) return {};
  // Half a width stays free at both ends: a fruit 60 wide in a gap of 200 lands 30 to 170 px past
  // the edge.
  return std::trunc(edgeX() + randomReal(width / 2, span_.gap - width / 2));
}

void Mode41::setGroundReadyTrue() {
  groundReady_ = true;
  after(0.02f, kCanTouchTimer, [this] { setCanTouchBegin(); });
}

void Mode41::setCanTouchBegin() { canTouch_ = true; }

void Mode41::onTouchBegan() {
  startPlay();
  // The permission is used up by the touch that takes it. Later touches flip the hero until
  // setCanTouchBegin grants it again.
  if (!std::exchange(canTouch_, false)) return flip();
  if (!std::exchange(groundReady_, false)) return;
  stopTimer(kCanTouchTimer);
  growing_ = true;
  stick_->startGrowing(pillars_[0]->box().right() - 3);
  // He is at rest on his pillar here, which is where recoveryGame puts him back.
  savedHeroPosition_ = hero_->position();
  hero_->play(Walker::kPush);
}

void Mode41::flip() {
  // He can turn only over the gap, and has to be upright again before the next pillar, where
  // upData makes a hanging hero crash.
  if (hero_->touches(*pillars_[0]) || hero_->touches(*pillars_[1])) return;
  hero_->setUpright(!hero_->upright());
  sounds().playEffect("music/Stick_switch.mp3");
}

void Mode41::onTouchEnded() {
  // Releasing a touch that only flipped him ends here, since no stick was growing.
  if (!std::exchange(growing_, false)) return;
  stick_->stopGrowing();
  hero_->play(Walker::kKick);
  const Landing landing = span_.judge(static_cast<int>(stick_->length()));
  stick_->StickPutDown(landing.fittedLength);
  after(kStickDownSeconds, "BallMoving",
        [this, landing] { landing.landed ? BallMoving() : BallMovingGameOver(); });
  if (landing.centreHit) after(kStickDownSeconds + 0.01f, "perfect", [this] { perfect(); });
}

void Mode41::addScoreAni(float x) {
  addChildAt(CoinLayer::createJifen(kCentrePoints, E_JiFen_Color::Theme2), {x, kGroundY + 20}, kPillarZ)
      ->run(sequence(together(moveBy(0.5f, {0, 80}), fadeOut(0.5f)), removeSelf()));
}

void Mode41::perfect() {
  PerfectAni();
  addScoreAni(heroX() + stick_->length() + 15);
  // The target keeps index 1 until RemovePreGround drops the pillar behind it.
  pillars_[1]->burstMark();
  addScore(kCentrePoints);
  sounds().playEffect("music/Stick_perfect.mp3");
}

void Mode41::upData() {
  if (walking_) driftHill();
  if (!hero_->upright() && hero_->touches(*pillars_[1])) {
    sounds().basketballCollisionBoard();
    return fall(kCrashDepth, &Mode41::GameOver01);
  }
  if (fruit_->visible() && hero_->touches(*fruit_)) {
    // Hiding it first makes the test above fail in the next step, so one fruit is collected once.
    fruit_->setVisible(false);
    collectWatermelon(fruit_->worldPosition());
  }
}

void Mode41::driftHill() {
  hill_->shift({-1, 0});
  // Once out of sight on the left, the hill returns 1.3 to 1.6 window widths from the left edge,
  // beyond the right one.
  if (hill_->box().right() <= 0) hill_->setX(windowWidth() + randomReal(0.3f, 0.6f) * windowWidth());
}

// Answers how many seconds it will take.
float Mode41::walk(float distance) {
  // At 350 px/s a distance of 175 px takes half a second.
  const float seconds = distance / kWalkSpeed;
  walking_ = true;
  hero_->play(Walker::kWalk);
  hero_->run(moveBy(seconds, {distance, 0}));
  return seconds;
}

// What follows a walk is a timer, so that a crash on the way cancels it.
void Mode41::BallMoving() {
  after(walk(span_.length()), "ResetCamera", [this] { ResetCamera(); });
}

void Mode41::ResetCamera() {
  walking_ = false;
  hero_->play(Walker::kStand);
  sounds().playEffect("music/Cactus_score.mp3");
  addScore(1);

  // What scrolls by span_.length() must come before slideInNextPillar, whose drawSpan overwrites
  // the span. The stick is copied before it is put away, and the fruit leaves before it is placed
  // anew.
  scrollFruitAway();
  refreshingFruit();
  stick_->putAway();
  pillars_[1]->removeMark();
  hero_->run(moveTo(kScrollSeconds, {heroX() - kHeroHalfWidth, hero_->y()}));
  // The new pillar is not in the list yet, so it gets only its own move.
  for (Pillar* pillar : pillars_) pillar->run(moveBy(kScrollSeconds, {-span_.length(), 0}));
  slideInNextPillar();
  after(kScrollSeconds, "RemovePreGround", [this] { RemovePreGround(); });
}

void Mode41::scrollFruitAway() {
  if (!fruit_->visible()) return;
  fruit_->setVisible(false);
  // A copy scrolls out, because fruit_ itself is needed at once for the next gap.
  addChildAt(make<Sprite>(kWatermelonPicture), fruit_->position(), kStickZ)
      ->run(sequence(moveBy(kScrollSeconds, {-span_.length(), 0}), removeSelf()));
}

// The stick that was crossed stays behind as a bridge on the pillar it reached.
void Mode41::refreshingFruit() { stick_->leaveCopyOn(*pillars_[1]); }

void Mode41::slideInNextPillar() {
  drawSpan([this] { bringInFruit(); });
  // It starts half a window beyond the right edge and arrives as the others stop.
  addPillar(Pillar::Kind::Target, span_.width, 1.5f * windowWidth())
      .run(moveTo(kScrollSeconds, {edgeX() + span_.gap, kGroundY}));
}

void Mode41::RemovePreGround() {
  pillars_.front()->removeFromParent();
  // This moves the target to index 0, and the pillar that slid in becomes the new target.
  pillars_.erase(pillars_.begin());
  after(0.1f, "setGroundReadyTrue", [this] { setGroundReadyTrue(); });
}

void Mode41::BallMovingGameOver() {
  // The first 25 px take him from where he stands to the pillar's edge, the rest along the stick
  // to its tip.
  after(walk(stick_->length() + kEdgeOffset), "ballDown", [this] { ballDown(); });
}

void Mode41::ballDown() {
  walking_ = false;
  fall(kMissDepth, &Mode41::GameOver);
}

// Off the stick or off a pillar that he crashed into, and then the run ends.
void Mode41::fall(float depthBelowWindow, void (Mode41::*ending)()) {
  setHearsTouches(false);
  // This cancels the ResetCamera that a crashed hero's walk still has pending. It must come before
  // the timer for the ending is set below, or that would be lost too.
  stopAllTimers();
  hero_->stopAllActions();
  hero_->run(sequence(delay(0.1f), moveBy(0.3f, {0, -kGroundY - depthBelowWindow}),
                      call([this] { showFallMarkAtBottom(*this, hero_->x()); })));
  stick_->drop();
  // The drop takes 0.1 + 0.3 = 0.4 s, so the ending follows just after the mark is shown.
  after(0.41f, "GameOver", [this, ending] { (this->*ending)(); });
}

void Mode41::GameOver() {
  sounds().playEffect("music/Stick_die.mp3");
  coinLayer().shakeDirector();
  run(Shake::rattle({0, 2.5f}));
  after(0.5f, "offer", [this] { continueOrFinish([this] { recoveryGame(); }, [this] { gameOver(); }); });
}

void Mode41::GameOver01() { GameOver(); }

void Mode41::gameOver() { showResult(); }

void Mode41::recoveryGame() {
  // Both can be set at once, as touches stay unheard until the blinking is over. The pillars and
  // the span have not changed since the failed try, so he faces the same gap again.
  groundReady_ = canTouch_ = true;
  stick_->putAway();
  hero_->setPosition(savedHeroPosition_);
  // He may have crashed while hanging upside down.
  hero_->setUpright(true);
  hero_->play(Walker::kStand);
  hero_->addChildAt(effects().reviveArm(1), hero_->size().centre() - Vec2(12, 0), -1);
  hero_->run(sequence(blink(0.5f, 3), call([this] {
                        setHearsTouches(true);
                        startUpdates();
                      })));
}

}  // namespace mv::stick_bridge

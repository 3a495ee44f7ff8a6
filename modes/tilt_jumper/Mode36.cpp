/*
 * Runs a game of tilt jumping. A hidden body waits behind an idle figure until the first touch,
 * then two repeating timers carry the play: jump moves the hero and slides the world down when he
 * is high in the window, while AutoMoved steps the world, settles what he lands on and looks for a
 * fall. Both work on the same body and world, so die stops the two together and funcOK starts them
 * again for a continue.
 */
#include "modes/tilt_jumper/Mode36.h"

#include "shell/backdrop/Vista.h"
#include "shell/play/FallMark.h"
#include "shell/play/Kit.h"
#include "shell/play/StarReward.h"

namespace mv::tilt_jumper {
namespace {

// By Motion::step a launch at 60 adds up to about 720 px of rise and one at 160 to about 2050,
// against about 320 for the plain jump's 30.
constexpr float kSpringSpeed = 60;  // px a step
constexpr float kBigSpringSpeed = 160;
constexpr float kPropellerSpeed = Motion::kJumpSpeed;
// 30 * 1.4 = 42, which Motion::fly would hold, where a jump loses 7 percent at each step.
constexpr float kRocketSpeed = Motion::kJumpSpeed * 1.4f;
constexpr float kFlightSeconds = 3;
constexpr int kStarPoints = 2;
constexpr int kWhoopAbove = 90;  // of a draw to 100, for one landing in ten

constexpr int kHeroZ = 20;
constexpr int kSparkleZ = 100;
constexpr char kJumpTimer[] = "jump";
constexpr char kWorldTimer[] = "AutoMoved";

constexpr Ending kEnding{.continueFrom = 50, .offerZ = 200};

using enum Item::Kind;
// Each row is one turn. A kind with a turn to itself fills both places, since a row is only
// searched for a match. Star and melon share the last turn, so at most one of them is taken in a
// step.
constexpr std::array<std::array<Item::Kind, 2>, 5> kContactTurns{
    {{Spring, Spring}, {BigSpring, BigSpring}, {Propeller, Propeller}, {Rocket, Rocket}, {Star, Watermelon}}};

void playLandingSound() {
  if (randomInt(1, 100) > kWhoopAbove) {
    sounds().playOneOf("music/Jump0%d.mp3", 2);
  } else {
    sounds().playEffect("music/Cactus_hit.mp3");
  }
}

}  // namespace

Scene* Mode36::createScene() { return Scene::holding(make<Mode36>()); }

Mode36::Mode36() : GameLayer(kEnding) {
  useSkeleton("image/ModeDoodle36/DoodleJump_daiji.ExportJson");
  useSkeleton("image/ModeDoodle36/feitian_ren.ExportJson");
  useSkeleton("image/ModeDoodle36/DoodleJump_muban.ExportJson");
  useSkeleton("image/Climber/climber_huoyan/climber_huoyan.ExportJson");
  Vista* vista = Vista::addWithSky(*this);
  addScoreBar();
  Wbody();
  vista->follow(*world_);
  listen({.began = [this](const Touch&) { return onTouchBegan(); },
          .moved = [this](const Touch&) { onTouchMoved(); },
          .ended = [this](const Touch&) { onTouchEnded(); }});
}

void Mode36::Wbody() {
  world_ = addChild(make<World>(), 1);
  const Vec2 start = world_->platforms().front()->standPoint();
  body_ = world_->addChild(make<Jumper>(), kHeroZ);
  body_->setPosition(start + Vec2(0, body_->height() / 2));
  body_->setVisible(false);
  idle_ = world_->addChildAt(makeSkeleton("DoodleJump_daiji"), start, kHeroZ);
}

// The first touch wakes the hero. None is claimed.
bool Mode36::onTouchBegan() {
  // idle_ also marks that play has not begun. It is cleared with the figure, so a second touch
  // within the tenth of a second cannot schedule another start.
  if (!idle_) return false;
  body_->setVisible(true);
  std::exchange(idle_, nullptr)->removeFromParent();
  after(0.1f, "gameAutoStart", [this] { gameAutoStart(); });
  return false;
}

void Mode36::gameAutoStart() {
  startPlay();
  listenToTilt([this](Vec2 tilt) { body_->onAcceleration(tilt.x); });
  bounce(Motion::kJumpSpeed);
  scheduleAutoMoved();
}

void Mode36::scheduleJump() {
  every(0, kJumpTimer, [this] { jump(); });
}

void Mode36::scheduleAutoMoved() {
  every(0, kWorldTimer, [this] { AutoMoved(); });
}

void Mode36::jump() {
  body_->moveVertically();
  if (!body_->motion().rising()) risingFromContinue_ = false;
  // The hero is the world's child and sinks with it, which holds him back from the top of the
  // window. In a fall riseSpeed keeps its last value, so after a plain jump the world still slides
  // about 5.65 px a step while he is in the upper half.
  if (body_->worldBox().bottom() >= windowHeight() / 2) world_->shift({0, -body_->motion().riseSpeed()});
  body_->moveSideways();
}

void Mode36::AutoMoved() {
  world_->step();
  // The kinds take their turns, and of each kind only the first that he comes down on counts. A spring or a
  // flight sends him up, and then nothing further is met; a star or a melon leaves him falling.
  const Size platformBox = Platform::boxSize();
  const std::vector<Item*> items = world_->items();
  for (const auto& kinds : kContactTurns) {
    const auto met = std::ranges::find_if(items, [&](const Item* item) {
      return std::ranges::count(kinds, item->kind()) > 0 &&
             body_->comesDownOn(*item, platformBox.height / 2, platformBox.width);
    });
    if (met != items.end()) meet(**met);
  }
  for (Platform* platform : world_->platforms()) meet(*platform);
  if (hasFallenOut()) die();
}

void Mode36::meet(Item& item) {
  switch (item.kind()) {
    case Item::Kind::Spring:
      item.uncoil();
      sounds().playOneOf("music/ModeDoodle36/Jump_Spring0%d.mp3", 2);
      return bounce(kSpringSpeed);
    case Item::Kind::BigSpring:
      item.uncoil();
      sounds().playEffect("music/Springplus.mp3");
      return bounce(kBigSpringSpeed);
    case Item::Kind::Propeller:
      sounds().playEffect("music/ModeDoodle36/Jump_plane.mp3");
      return takeOff(item, Jumper::Gear::Propeller, kPropellerSpeed);
    case Item::Kind::Rocket:
      sounds().playEffect("music/Rocket.mp3");
      return takeOff(item, Jumper::Gear::Rocket, kRocketSpeed);
    case Item::Kind::Star: takeStar(item.worldBox().centre()); return item.removeFromParent();
    case Item::Kind::Watermelon: collectWatermelon(item.worldBox().centre()); return item.removeFromParent();
  }
}

void Mode36::meet(Platform& platform) {
  // The slow start of a fall still counts as passing. markPassed spends its one true answer when
  // called, so it is asked only after this test has held.
  const bool passes = !body_->motion().falling() && body_->y() > platform.box().centre().y;
  if (passes && platform.markPassed()) addScore(1);

  // A broken platform stays in the list unseen, and must not catch him again.
  if (!platform.visible() || !body_->comesDownOn(platform, platform.height(), platform.width())) return;
  platform.giveWay();
  playLandingSound();
  bounce(Motion::kJumpSpeed);
}

void Mode36::bounce(float speed) {
  body_->bounce(speed);
  scheduleJump();
}

void Mode36::takeOff(Item& item, Jumper::Gear gear, float speed) {
  item.removeFromParent();
  body_->takeOff(gear, speed, kFlightSeconds);
  scheduleJump();
  // A flight does not slow down by itself, so this call ends it with a plain jump.
  after(kFlightSeconds, "restartOverFly", [this] { restartOverFly(); });
}

void Mode36::restartOverFly() { body_->jumpAfresh(); }

void Mode36::takeStar(Vec2 place) {
  addScore(kStarPoints);
  showStarReward(*this, place, kStarPoints, kSparkleZ)->setZ(kSparkleZ + 1);
}

// High up the platforms are so far apart that a continue may start under the lowest of them.
bool Mode36::hasFallenOut() const {
  return !risingFromContinue_ && world_->platforms().front()->y() > body_->box().top();
}

void Mode36::die() {
  // Hidden, not removed, because funcOK brings the same body back. AutoMoved is the only caller,
  // so stopping its timer keeps one fall from ending the game twice.
  body_->setVisible(false);
  stopTimer(kWorldTimer);
  stopTimer(kJumpTimer);
  coinLayer().shakeDirector();
  showFallMark(*world_, body_->position());
  sounds().playOneOf("music/Floors/Floors_die_0%d.mp3", 4);
  run(sequence(delay(0.3f),
               call([this] { continueOrFinish([this] { funcOK(); }, [this] { GameOver(); }); })));
}

void Mode36::GameOver() { showResult(); }

void Mode36::funcOK() {
  // Must be set before the timers start, or AutoMoved could take him for fallen when the lowest
  // platform is above his head. jump clears it once the rise is over.
  risingFromContinue_ = true;
  body_->setPosition(world_->revivalPoint());
  body_->setVisible(true);
  // The launch is made ready here, but he hangs in place through the blink, since the jump timer
  // is what moves him.
  body_->jumpAfresh();
  world_->addChildAt(effects().reviveArm(1), body_->position(), kHeroZ - 1);
  body_->run(sequence(blink(0.5f, 3), call([this] {
                        // Drops any sideways speed that a tilt gave him during the blink.
                        body_->stopSteering();
                        scheduleAutoMoved();
                        scheduleJump();
                      })));
}

}  // namespace mv::tilt_jumper

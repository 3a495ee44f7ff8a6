/*
 * Runs the event as a chain of phases, advanced by touches and by the athlete's place on the
 * field. Pressing and releasing in the run-up drives the gauge, which builds speed_; entering the
 * throw area fixes that speed, and a second hold sets the angle. Release launches the javelin,
 * whose flight gives the score, while running too far is a foul. Both endings set Phase::Over,
 * which halts update before the result is shown.
 */
#include "games/timing/javelin/Thorw2RioLayer.h"

#include "games/timing/javelin/Athlete.h"
#include "games/timing/javelin/Field.h"
#include "games/timing/javelin/Pictures.h"
#include "games/timing/javelin/Rules.h"
#include "games/timing/javelin/SpeedGauge.h"
#include "games/timing/javelin/Thorw2RioRole.h"
#include "games/timing/javelin/Wind.h"
#include "shell/backdrop/Vista.h"
#include "shell/play/Kit.h"

namespace mv::javelin {
namespace {

enum LayerDepth { kWorldZ = 1, kDialZ = 1, kBadgeZ = 2 };
enum WorldDepth { kAthleteZ = 5, kMarkerZ = 6, kJavelinZ = 7 };

constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr float kRunPace = 0.2f;      // px a step for each unit of speed
constexpr float kThrowPace = 0.7f;    // the same
constexpr float kWindPush = 0.0007f;  // px a step, each step, for each m/s
constexpr float kMostLean = 15;       // degrees
constexpr float kSteepest = 90;       // degrees
// Shares of the throw area's width: aiming opens at 12% and the foul comes at 98%.
constexpr float kAimFrom = 0.12f;     // of the throw area
constexpr float kFoulFrom = 0.98f;
constexpr float kGripToAnchor = 80;  // px along the javelin

}  // namespace

Scene* Thorw2RioLayer::createScene() { return Scene::holding(make<Thorw2RioLayer>()); }

// The skeleton must be loaded before addWorld creates the athlete. Later steps also lean on
// earlier ones: the wind takes its place from the score bar, and the backdrop follows world_.
Thorw2RioLayer::Thorw2RioLayer() : GameLayer({.continueFrom = Ending::kNever}), speed_(randomInt(18, 20)) {
  useSkeleton("image/Thorw2Rio/biaoqiang_renwu.ExportJson");
  addScoreBar({.clock = true, .tapHint = false});
  addWorld();
  addDials();
  addFinger();
  addWind();
  addBackdrop();

  // Called once directly so that the wind has its first gust before the timer fires.
  upDataTime();
  every(0.1f, "wind", [this] { upDataTime(); });
  startUpdates();
  listen({.began =
              [this](const Touch&) {
                press();
                return true;
              },
          .ended = [this](const Touch&) { letGo(); }});
}

// The athlete, javelin and marker are children of the field, so their positions are field
// positions and they scroll with it.
void Thorw2RioLayer::addWorld() {
  world_ = addChild(make<Field>(), kWorldZ);
  athlete_ = world_->addChildAt(make<Athlete>(), {windowWidth() / 4, Field::kTrackY}, kAthleteZ);
  javelin_ = world_->addChild(Thorw2RioRole::create(pictureOf("Javelin")), kJavelinZ);
  javelin_->setVisible(false);
  distanceMarker_ = addPicture(*world_, "Current", {0, 0}, {}, kMarkerZ);
  distanceMarker_->setVisible(false);
  distanceLabel_ = addLabel(*distanceMarker_, "0", {distanceMarker_->width() / 2, 136}, 0.65f);
}

void Thorw2RioLayer::addDials() {
  const Vec2 place{windowWidth() / 2, 0.75f * windowHeight()};
  speedBowl_ = addChildAt(make<SpeedGauge>(), place, kDialZ);
  speedBadge_ = addPicture(*this, "SpeedPointer_1", kMiddle, speedBowl_->hubInWorld(), kBadgeZ);
  speedLabel_ = addLabel(*speedBadge_, "0", speedBadge_->size().centre(), 0.65f);

  angleDial_ = addPicture(*this, "Angle", kMiddle, place, kDialZ);
  angleDial_->setVisible(false);
  angleNeedle_ = addPicture(*angleDial_, "Angle_2", {0, 0.5f}, {0, angleDial_->height() / 2});
}

void Thorw2RioLayer::addFinger() {
  finger_ = addChildAt(make<Sprite>("image/universal/universal_Finger.png"), windowCentre(), kDialZ);
  finger_->run(forever(sequence(scaleTo(0.5f, 0.8f), scaleTo(0.5f, 1))));
  prompt_ = addLabel(*finger_, "HOLD & RELEASE", {finger_->width() / 2, 146}, 1);
}

void Thorw2RioLayer::addWind() {
  coinLayer().hideClock();
  // The clock is hidden, but its icon still supplies the place for the wind.
  wind_ = addChildAt(make<Wind>(), coinLayer().child(CoinLayer::kClockIconTag)->worldPosition(), kDialZ);
}

void Thorw2RioLayer::addBackdrop() {
  const bool fieldClouds = currentTheme().fieldClouds;
  // Clouds come either from the sky decoration or from the field, depending on the theme.
  Vista::addTo(*addChild(CloudLayer::create({.weather = false, .skyDecoration = !fieldClouds})))
      ->follow(*world_);
  if (fieldClouds) after(0.01f, "clouds", [this] { world_->addClouds(); });
}

void Thorw2RioLayer::press() {
  // The press that starts the game goes on into the Running branch below, so it also quickens the
  // stride and lifts the needle.
  if (startPlay()) {
    phase_ = Phase::Running;
    athlete_->startRunning();
    finger_->setVisible(false);
  }
  if (phase_ == Phase::Running) {
    athlete_->quickenStride();
    holding_ = true;
  } else if (phase_ == Phase::AtLine) {
    // Aiming needs a new press: a finger still down from the run-up does not start it. The puppet
    // is levelled first, because it keeps its last lean from the run-up.
    phase_ = Phase::Aiming;
    athlete_->lean(0);
    athlete_->raiseJavelin(0);
  }
}

// A release matters to the gauge while running and throws while aiming. Released before the first
// aiming step, the javelin leaves at 0 degrees.
void Thorw2RioLayer::letGo() {
  holding_ = false;
  if (phase_ == Phase::Aiming) throwJavelin();
}

// The wind gusts until play starts, drifts during it and stands still once the phase is Over.
void Thorw2RioLayer::upDataTime() {
  if (phase_ == Phase::Waiting) {
    wind_->gust();
  } else if (phase_ != Phase::Over) {
    wind_->drift();
  }
}

// The phase is tested again at each step because advance() can change it, for example to Over on a
// foul, and the rest must then be skipped. Comparisons with Flying rely on the order of Phase.
void Thorw2RioLayer::update(float dt) {
  if (phase_ == Phase::Waiting || phase_ == Phase::Over) return;
  if (phase_ == Phase::Running) pump();
  if (phase_ < Phase::Flying) advance();
  world_->renewLand();
  if (phase_ == Phase::Aiming) aim();
  if (phase_ < Phase::Flying) athlete_->soundFootsteps(dt);
  if (phase_ == Phase::Flying) fly(dt);
}

void Thorw2RioLayer::pump() {
  speedBowl_->moveNeedle(holding_);
  speedBowl_->warn();
  // Maps the needle's range to the lean: 0 degrees gives -15, 90 gives 0 and 135 gives 7.5.
  athlete_->lean(std::lerp(-kMostLean, kMostLean, speedBowl_->angle() / kFullGauge));
  // Gains add up and are not lost again. A needle in the middle gives 0.08 a step, one at either
  // end gives nothing.
  speed_ += speedGain(speedBowl_->angle());
  speedLabel_->setText(format("%.1f", speed_));
}

void Thorw2RioLayer::advance() {
  const Vec2 stride{kRunPace * speed_, 0};
  // Equal and opposite shifts keep the athlete still in the window while the ground passes. At
  // speed 20 that is 4 px a step.
  world_->shift(-stride);
  athlete_->shift(stride);
  checkThrowArea();
}

void Thorw2RioLayer::checkThrowArea() {
  const float share = world_->shareOfThrowAreaAt(athlete_->x());
  // These tests run in sequence, so a single step may pass through more than one phase. The foul
  // test applies whether or not the player has begun to aim.
  if (phase_ == Phase::Running && share >= 0) endRunUp();
  if (phase_ == Phase::Approaching && share >= kAimFrom) {
    phase_ = Phase::AtLine;
    finger_->setVisible(true);
    prompt_->setText("TAP & HOLD");
  }
  if (share >= kFoulFrom) foul();
}

// From here pump() no longer runs, so speed_ is final. The angle dial replaces the gauge, and the
// speed badge slides under the wind.
void Thorw2RioLayer::endRunUp() {
  phase_ = Phase::Approaching;
  speedBowl_->setVisible(false);
  angleDial_->setVisible(true);
  speedBadge_->run(moveTo(0.5f, {wind_->x(), wind_->box().bottom() - speedBadge_->height() / 2}));
}

void Thorw2RioLayer::aim() {
  // The angle rises one degree a step and stays at 90; it does not swing back.
  throwAngle_ = std::min(throwAngle_ + 1, kSteepest);
  angleNeedle_->setRotation(-throwAngle_);
  athlete_->raiseJavelin(throwAngle_);
}

void Thorw2RioLayer::throwJavelin() {
  phase_ = Phase::Flying;
  finger_->setVisible(false);
  angleDial_->setVisible(false);
  athlete_->strike(Athlete::Pose::Throwing);

  const Vec2 heading = Vec2::atAngle(toRadians(throwAngle_));
  // The grip is a world position and the javelin lives in the field, hence the conversion. The
  // grip is read from the puppet, which strike() has just hidden but not moved.
  javelin_->setPosition(world_->worldToLocal(athlete_->gripInWorld()) + heading * kGripToAnchor);
  // At speed 30 this is a push of 21 px a step; at 45 degrees, about 14.8 each way.
  javelin_->push(heading * (kThrowPace * speed_));
  javelin_->setVisible(true);
  distanceMarker_->setVisible(true);
  sounds().playEffect("music/Thorw2Rio/Throw_shoot.mp3");
  sounds().playOneOf("music/Thorw2Rio/Throwvioce0%d.mp3", 3);
}

void Thorw2RioLayer::fly(float dt) {
  // The wind is added again at each step, so its effect grows with the time in the air.
  javelin_->push({wind_->speed() * kWindPush, 0});
  javelin_->fly(dt);
  distanceMarker_->setPosition(javelin_->position() + Vec2(0, 16));
  metres_ = world_->metresAt(javelin_->x());
  // The score is in tenths of a metre, cut off: 87.69 m scores 876 and shows 87.6m. metres_ keeps
  // the full value for the prize.
  setScore(static_cast<int>(metres_ * 10));
  // From the score, so that the flag cannot round up where the bar does not.
  distanceLabel_->setText(format("%.1fm", score() / 10.f));
  // Comes last, so the score and marker already hold the final position when the flight ends.
  if (world_->follow(*javelin_)) land();
}

void Thorw2RioLayer::land() {
  phase_ = Phase::Over;
  sounds().playEffect("music/Thorw2Rio/Throw_insert.mp3");
  after(0.5f, "payout", [this] { payOut(); });
}

void Thorw2RioLayer::payOut() {
  // For example, 123.4 m earns 3 watermelons and 99.9 m none. With a prize the result waits
  // longer, 1.25 s instead of 0.8.
  const int prize = watermelonsFor(metres_);
  if (prize > 0) coinLayer().watermelon(distanceLabel_->worldPosition(), prize);
  gameOverIn(prize > 0 ? 1.25f : 0.8f);
}

// The score is set only in flight, so a foul leaves it as it was.
void Thorw2RioLayer::foul() {
  phase_ = Phase::Over;
  sounds().playOneOf("music/Thorw2Rio/Throw_die0%d.mp3", 4);
  athlete_->strike(Athlete::Pose::Fouling);
  gameOverIn(1);
}

// Callers have already set Phase::Over, so nothing moves on during the wait.
void Thorw2RioLayer::gameOverIn(float seconds) {
  after(seconds, "gameOver", [this] { showResult(); });
}

void Thorw2RioLayer::shakeScene(float strength) { run(Shake::rattle({strength, 0})); }

}  // namespace mv::javelin

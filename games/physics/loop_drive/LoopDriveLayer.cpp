/*
 * Runs a game in which the player's car laps the lower loop and dodges traffic that laps the upper
 * one or comes down the middle. A tap or a pedal starts play. Contacts then drive it: the
 * checkpoint scores and brings new cars and pick-ups, and traffic ends the run with a crash that
 * stops the cars. A crash leads, after delays, to an offer and then to a revive or the result. The
 * play state, waiting, playing or crashed, decides which touches count, which sound a released
 * pedal leaves and whether a new car may move.
 */
#include "games/physics/loop_drive/LoopDriveLayer.h"

#include "core/bridge/BridgeAd.h"
#include "engine/particles/Particles.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "shell/play/Kit.h"

namespace mv::loop_drive {
namespace {

enum Depth { kCheckpointZ = 1, kPlayerZ = 3, kWatermelonZ = 4, kWreckSmokeZ = 11 };

// No two of these collide.
constexpr Masks kPlayer{3, 3, 256};
// Each category from here on shares a bit with the player's 3 (7 & 3 is 3, 2 & 3 is 2, 6 & 3 is
// 2), so a touch is reported. The collision masks 256, 128 and 512 share none with a category.
constexpr Masks kTraffic{7, 7, 128};
constexpr Masks kCheckpoint{2, 2, 512};
constexpr Masks kWatermelon{6, 6, 512};
constexpr float kCarBodyShare = 0.8f;  // of its picture

// Places count from the top centre of the window.
constexpr Vec2 kUpperLoop{0, -374};
// The centres are 285 px apart and the radii 195, so the loops cross at two points, about 133 px
// left and right of the middle. There the player meets lapping traffic.
constexpr Vec2 kLowerLoop{0, -659};
constexpr Vec2 kCheckpointPlace{-44, -852};
// The offset is 195 px long, the loop's radius, so the pick-up lies on the player's path.
constexpr Vec2 kWatermelonPlace = kLowerLoop + Vec2(-106.2046f, -163.5408f);
constexpr Vec2 kPedalOnTallScreen{212, -935};
constexpr Vec2 kPedalOnShortScreen{277, -851};
constexpr float kTallScreen = 1136;
constexpr float kLoopRadius = 195;
constexpr int kStripHeight = 84;
constexpr float kGoneBelow = -20;

constexpr float kLeastSpeed = 0.1f;  // laps a second
constexpr float kSpeedSpread = 0.3f;
constexpr int kMostCarsOfAKind = 3;
constexpr int kWatermelonTag = 100;
constexpr float kWatermelonDelay = 2.5f;  // s
constexpr float kShakeSeconds = 0.2f;
constexpr float kClearedAtRevive = 200;  // px around the player

constexpr const char* kCruisingSound = "music/Drive_loop.mp3";

constexpr Ending kEnding{.continueFrom = 5, .offerZ = 999, .state = RunState::Fail};

Vec2 fromTop(Vec2 place) { return Vec2(windowWidth() / 2, windowHeight()) + place; }

_lrTuoyuanConfig loopAt(Vec2 place) { return {fromTop(place), kLoopRadius, 0}; }

Sprite* makeRoad(const char* picture) { return make<Sprite>(themed("image/LoopDrive/%s/") + picture); }

Driver* makeCar(int picture, Vec2 loop, Driver::Role role, Masks masks) {
  auto* car = make<Driver>(format("image/LoopDrive/Loopdriver_Car_%d.png", picture), loopAt(loop), role);
  attachBody(*car, Shape::box(car->size() * kCarBodyShare), masks);
  return car;
}

bool coinToss() { return random48() % 2 == 1; }

}  // namespace

Scene* LoopDriveLayer::createScene() {
  BridgeAd::openMultipleTouch();
  return PhysicsScene::holding(make<LoopDriveLayer>());
}

LoopDriveLayer::LoopDriveLayer() : GameLayer(kEnding) {
  reseed48FromClock();
  addScoreBar();
  addChild(UniversalLayer::create());
  // All the kerbs go under all the tarmac, which leaves the junctions open.
  addRoads("Loopdriver_Highway_3.png", "Loopdriver_Highway_4.png");
  addRoads("Loopdriver_Highway.png", "Loopdriver_Highway_2.png");
  player_ = addChild(makeCar(1, kLowerLoop, Driver::Role::Player, kPlayer), kPlayerZ);
  player_->setCurSpeed(kLeastSpeed);
  addLight();
  addPedal("Car_Brake", -1, &LoopDriveLayer::pressBrake);
  addPedal("Car_Forward", 1, &LoopDriveLayer::pressThrottle);

  listen({.began = [this](const Touch&) {
    gamestart();
    return true;
  }});
  listenToContacts(*this, {.began = [this](const Contact& contact) {
    touched(contact);
    return true;
  }});
  startUpdates();
}

void LoopDriveLayer::addRoads(const char* ringPicture, const char* stripPicture) {
  addChildAt(makeRoad(ringPicture), fromTop(kUpperLoop));
  addChildAt(makeRoad(ringPicture), fromTop(kLowerLoop))->setFlippedX(true);
  // At a window height of 1136 this lays 15 strips, the last at 1176, so the top is covered.
  for (int y = 0; y < windowHeight() + kStripHeight; y += kStripHeight) {
    addChildAt(makeRoad(stripPicture), {windowWidth() / 2, y});
  }
}

void LoopDriveLayer::addLight() {
  Sprite* line = addChildAt(make<Sprite>("image/LoopDrive/Loopdriver_Highway_5.png"),
                            fromTop(kCheckpointPlace), kCheckpointZ);
  attachBody(*line, Shape::box(line->size()), kCheckpoint);
}

void LoopDriveLayer::addPedal(const char* name, float side, void (LoopDriveLayer::*press)()) {
  // Any height but exactly 1136 takes the short screen's places; the side, -1 or 1, mirrors them.
  const Vec2 place = windowHeight() == kTallScreen ? kPedalOnTallScreen : kPedalOnShortScreen;
  auto* pedal =
      make<Button>(format("image/LoopDrive/%s.png", name), format("image/LoopDrive/%s_down.png", name));
  addChildAt(pedal, fromTop({side * place.x, place.y}));
  // A finger that slides off leaves the pedal on.
  pedal->onTouch([this, press](TouchPhase phase, const Touch&) {
    if (phase == TouchPhase::Began) (this->*press)();
    if (phase == TouchPhase::Ended) releasePedal();
  });
}

void LoopDriveLayer::update(float) {
  for (Driver* car : traffic_.all()) {
    if (car->crosses() && car->y() <= kGoneBelow) car->removeFromParent();
  }
}

void LoopDriveLayer::cleanup() { sounds().stopAllEffects(); }

void LoopDriveLayer::gamestart() {
  // Taps and pedals all come here, but only the call that starts play goes on, so the rest is done
  // once.
  if (!startPlay()) return;
  nextStep([this] { addDriver(false); });
  player_->startMove();
  playState_ = PlayState::Playing;
  sounds().playEffect("music/LoopDrive/Car_go.mp3");
  loopMotorSound(kCruisingSound);
}

void LoopDriveLayer::pressBrake() {
  gamestart();
  player_->subSpeed();
  sounds().playEffect("music/LoopDrive/Drive_brake.mp3");
  stopMotorSound();
}

void LoopDriveLayer::pressThrottle() {
  // Starts play if need be, before the pedal's own sound replaces the cruising one.
  gamestart();
  player_->addSpeed();
  loopMotorSound("music/Drive_Throttle.mp3");
}

void LoopDriveLayer::releasePedal() {
  player_->normalSpeed();
  // After a crash, letting go of a pedal must not bring the cruising sound back.
  playState_ == PlayState::Playing ? loopMotorSound(kCruisingSound) : stopMotorSound();
}

void LoopDriveLayer::stopMotorSound() { sounds().stopEffect(motorSoundId_); }

void LoopDriveLayer::loopMotorSound(const char* file) {
  // One id is kept, so the old loop has to stop before the new one takes its place.
  stopMotorSound();
  motorSoundId_ = sounds().playEffect(file, true);
}

void LoopDriveLayer::nextStep(std::function<void()> work) {
  // The reference keeps the layer alive until the work is due, and the work is dropped if the
  // layer has left the scene by then.
  stage().nextStep([layer = Ref<Node>(this), work = std::move(work)] {
    if (layer->inScene()) work();
  });
}

void LoopDriveLayer::addDriver(bool straight) {
  const int picture = randomInt(2, 3);
  const Driver::Role onLoop = coinToss() ? Driver::Role::Clockwise : Driver::Role::Anticlockwise;
  Driver* car = addChild(makeCar(picture, kUpperLoop, straight ? Driver::Role::Crossing : onLoop, kTraffic));
  car->setCurSpeed(randomReal(0, 1) * kSpeedSpread + kLeastSpeed);
  traffic_.add(car);

  car->setOpacity(0);
  // The car stands still for 0.6 s while it fades in and blinks.
  car->run(sequence(fadeIn(0.1f), blink(0.5f, 3), call([this, car] {
                      // After a crash it waits for the revive, like the others.
                      if (playState_ == PlayState::Playing) car->startMove();
                    })));
}

void LoopDriveLayer::addWaterMeleon() {
  Sprite* melon =
      addChildAt(make<Sprite>("image/universal/universal_coin.png"), fromTop(kWatermelonPlace), kWatermelonZ);
  melon->setRotation(140 - loopAt(kLowerLoop).headingAt(melon->position()));
  melon->run(bobbing(1, 20));
  attachBody(*melon, Shape::box(melon->size()), kWatermelon);
}

void LoopDriveLayer::touched(const Contact& contact) {
  const Body* player = contact.withCategory(kPlayer.category);
  // Touches between traffic and the checkpoint or a pick-up, or between two cars of the traffic,
  // end here.
  if (!player) return;
  const Body& other = contact.other(*player);
  const Vec2 place = other.node()->worldPosition();
  switch (other.masks.category) {
    case kTraffic.category: return crash(lerp(player_->worldPosition(), place, 0.5f));
    case kCheckpoint.category: return scoreLap();
    case kWatermelon.category: collectWatermelon(place); return other.node()->removeFromParent();
  }
}

void LoopDriveLayer::scoreLap() {
  // The player waits close to the line, so it can be touched before play.
  if (playState_ == PlayState::Waiting) return;
  addScore(1);
  if (score() % 2 == 0) {
    const std::vector<Driver*> cars = traffic_.all();
    const auto crossing = std::ranges::count_if(cars, &Driver::crosses);
    // With 3 cars on the loop a crossing one is added if fewer than 3 cross. With 1 on the loop
    // and 3 crossing, the toss adds a lapping car or none.
    const bool joinsLoop = std::ssize(cars) - crossing < kMostCarsOfAKind && coinToss();
    if (joinsLoop || crossing < kMostCarsOfAKind) nextStep([this, joinsLoop] { addDriver(!joinsLoop); });
  }
  // A wait still running holds back a second one, so two quick laps bring one pick-up.
  if (action(kWatermelonTag)) return;
  run(sequence(delay(kWatermelonDelay), call([this] { nextStep([this] { addWaterMeleon(); }); })),
      kWatermelonTag);
}

void LoopDriveLayer::crash(Vec2 place) {
  // A second touch during the same crash changes nothing.
  if (playState_ != PlayState::Playing) return;
  addChildAt(make<Particles>("image/LoopDrive/Loopdriver_heiyan.plist"), place, kWreckSmokeZ)
      ->run(sequence(delay(kShakeSeconds + 0.95f), removeSelf()));
  gotogameOver();
}

void LoopDriveLayer::gotogameOver() {
  stopMotorSound();
  // A car still blinking reads this when it ends and stays where it is.
  playState_ = PlayState::Crashed;
  sounds().playEffect("music/LoopDrive/Car_crash.mp3");
  shakeLayer(*this, kShakeSeconds, {0, 40});
  coinLayer().shakeDirector();
  player_->stopMove();
  for (Driver* car : traffic_.all()) car->stopMove();
  after(1, "gameOver", [this] { gameOver(); });
}

void LoopDriveLayer::gameOver() {
  if (!canContinue()) return addGameOverLayer();
  after(0.2f, "offer", [this] { continueOrFinish([this] { Resurrect(); }, [this] { addGameOverLayer(); }); });
}

void LoopDriveLayer::Resurrect() {
  playState_ = PlayState::Playing;
  player_->startMove();
  for (Driver* car : traffic_.all()) {
    // Cars within 200 px go, so that play does not resume in the crash it stopped at; the others
    // drive on.
    const bool near = car->position().distanceTo(player_->position()) <= kClearedAtRevive;
    near ? car->removeFromParent() : car->startMove();
  }
  showRevival(*player_, player_->size().centre());
  loopMotorSound(kCruisingSound);
}

void LoopDriveLayer::addGameOverLayer() {
  showResult();
  // The throttle may have started its sound again since the crash.
  stopMotorSound();
}

void LoopDriveLayer::updatePrepare() {
  if (!countLabel_) return;
  if (--countDown_ > 0) return countLabel_->setText(format("%d", countDown_));
  countLabel_->setText("Go!");
  player_->startMove();
  stopTimer("updatePrepare");
  std::exchange(countLabel_, nullptr)->run(sequence(delay(0.5f), removeSelf()));
}

void LoopDriveLayer::doShakeAction(float unit) { run(Shake::rattle({unit, 0})); }

}  // namespace mv::loop_drive

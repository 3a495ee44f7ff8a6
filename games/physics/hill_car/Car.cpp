/*
 * Runs a hill drive from the first touch to the result. The pedals set the motor and the brake of
 * the rig, while update() passes the car's position between the terrain, the rig and the scrolling
 * course. The terrain reports items and fuel through the public methods, and the rig reports a
 * landing on the roof through a callback. Both ways of losing meet in endRun(), which leaves two
 * seconds before the offer to continue or the result; continuing returns the state from Over to
 * Playing.
 */
#include "games/physics/hill_car/Car.h"

#include "engine/ui/Button.h"
#include "games/physics/hill_car/CarBody.h"
#include "games/physics/hill_car/CarRig.h"
#include "shell/play/Kit.h"
#include "shell/score_bar/TimeBar.h"

namespace mv::hill_car {
namespace {

enum Depth { kCourseZ = 10, kPedalZ = 20, kFuelBarZ = 99 };
enum CourseDepth { kChassisZ = 10, kTyreZ = 11, kRefuelZ = 100 };

constexpr float kCarScreenX = 256;
constexpr float kPixelsPerPoint = 1000;
constexpr Vec2 kPedalInset{100, 200};  // from the lower corners
constexpr float kFuelBarDrop = 100;    // px below the watermelon icon
// Negative turns the tyre clockwise, which drives to the right; with the rig's tyre radius of
// 0.703125 m this is 28.125 m/s at the tread.
constexpr float kGasSpeed = -40;       // rad/s
constexpr float kKeyboardSpeed = 50;
constexpr float kThrottleSeconds = 3;  // then the steady drone takes over
constexpr float kRefuelSeconds = 1.6f;
constexpr float kFallApartSeconds = 0.1f;
constexpr float kEndingSeconds = 2;
constexpr float kLowFuel = 0.2f;  // of a full tank

constexpr Ending kEnding{.continueFrom = 51, .offerZ = 101};

Button* makePedal(const char* name) {
  return make<Button>(format("image/DriveCar/%s.png", name), format("image/DriveCar/%s_down.png", name));
}

}  // namespace

Scene* Car::createScene() { return Scene::holding(make<Car>()); }

Car::Car() : GameLayer(kEnding) {
  useSkeleton("image/DriveCar/car_jiayou.ExportJson");
  useSkeleton("image/DriveCar/car_driver.ExportJson");
  course_ = addChild(make<Node>(), kCourseZ);
  buildCar();
  // The rig must exist first, since the terrain keeps a reference to its world.
  terrain_ = std::make_unique<CarTerrain>(*course_, rig_->world(), *this);
  startUpdates();
  afterCreate();
}

// Defined here because the header only forward-declares CarRig, and unique_ptr needs the whole
// type to delete it.
Car::~Car() = default;

void Car::buildCar() {
  Node* chassis = course_->addChild(make<Node>(), kChassisZ);
  carBody_ = chassis->addChild(make<CarBody>());
  const auto addTyre = [this] {
    return course_->addChild(make<Sprite>("image/DriveCar/Car_Tyre.png"), kTyreZ);
  };
  Node* rearTyre = addTyre();
  Node* frontTyre = addTyre();
  rig_ = std::make_unique<CarRig>(*chassis, *rearTyre, *frontTyre, [this] { GameOverOnBroken(); });
}

void Car::afterCreate() {
  addChild(CloudLayer::create());
  const Node* melonIcon = addScoreBar().child(CoinLayer::kWatermelonIconTag);
  listen({.began = [this](const Touch&) {
    start();
    return true;
  }});

  addChildAt(makePedal("Car_Forward"), {windowWidth() - kPedalInset.x, kPedalInset.y}, kPedalZ)
      ->onTouch([this](TouchPhase phase, const Touch&) { SpeedupTouchEvent(phase); });
  addChildAt(makePedal("Car_Brake"), kPedalInset, kPedalZ)->onTouch([this](TouchPhase phase, const Touch&) {
    SpeeddownTouchEvent(phase);
  });

  fuelBar_ = addChildAt(make<TimeBar>("image/DriveCar/oil.png"),
                        {windowWidth() / 2, melonIcon->worldPosition().y - kFuelBarDrop}, kFuelBarZ);
  fuelBar_->setAnchor({0.5f, 0.5f});
  playEngineSound(true);
}

void Car::update(float dt) {
  // The terrain replaces its ground body before the world steps, so the car meets the new ground
  // in the same update. It works with the course offset stored in the previous one.
  terrain_->Update(dt, rig_->position());
  rig_->step(dt);
  const float distance = rig_->position().x;
  // At a distance of 1256 px the course sits at -1000, which keeps the car at 256 on the screen.
  course_->setX(kCarScreenX - distance);
  terrain_->SetOffset(course_->x());

  // The mark only moves forward, so rolling back costs nothing and earns nothing twice: the first
  // point comes past 1000 px, the second past 2000.
  if (distance > nextScoreMark_ * kPixelsPerPoint) {
    ++nextScoreMark_;
    addScore(1);
  }
}

void Car::cleanup() { sounds().stopAllEffects(); }

void Car::start() {
  if (!startPlay()) return;
  lowFuel_ = false;
  state_ = State::Playing;
}

void Car::SpeedupTouchEvent(TouchPhase phase) {
  start();
  if (!IsGamePlaying() || phase == TouchPhase::Moved) return;
  // Releases count too, so the delayed drone can tell that the gas was let go: a first press sets
  // both counts to 1, a release makes this one 2, and the mismatch keeps the drone silent.
  ++pressCount_;
  stopMotorSounds();
  phase == TouchPhase::Began ? pressGas() : releaseGas();
}

void Car::pressGas() {
  lastPressCount_ = pressCount_;
  rig_->setMotorSpeed(kGasSpeed);
  throttleSoundId_ = sounds().playEffect("music/Drive_Throttle.mp3");
  after(kThrottleSeconds, "drone", [this] {
    sounds().stopEffect(throttleSoundId_);
    if (pressCount_ != lastPressCount_ || !IsGamePlaying()) return;
    sounds().stopEffect(loopSoundId_);
    loopSoundId_ = sounds().playEffect("music/Drive_loop.mp3", true);
  });
}

void Car::releaseGas() {
  rig_->setMotorSpeed(0);
  playEngineSound(false);
}

void Car::SpeeddownTouchEvent(TouchPhase phase) {
  if (!IsGamePlaying() || phase == TouchPhase::Moved) return;
  const bool pressed = phase == TouchPhase::Began;
  rig_->setBraking(pressed);
  if (pressed) {
    sounds().stopEffect(loopSoundId_);
    sounds().playEffect("music/Drive_brake.mp3");
  } else {
    rig_->setMotorSpeed(0);  // even with the gas still held
  }
}

void Car::stopMotorSounds() {
  for (const int id : {loopSoundId_, throttleSoundId_, engineSoundId_}) sounds().stopEffect(id);
}

void Car::playEngineSound(bool loop) {
  sounds().stopEffect(engineSoundId_);
  engineSoundId_ = sounds().playEffect("music/Drive_Engine.mp3", loop);
}

void Car::takeWatermelon(Vec2 worldPosition) {
  collectWatermelon(worldPosition);
  ++iWaterMelon_;
}

void Car::scoreStar(Vec2 worldPosition) {
  coinLayer().collisionStar(worldPosition);
  addScore(1);
}

void Car::PlayAddOilEffect(Vec2 positionOnCourse) {
  course_->addChildAt(effects().playOnce("car_jiayou"), positionOnCourse, kRefuelZ)
      ->run(sequence(delay(kRefuelSeconds), removeSelf()));
}

void Car::UpdateOilPercent(float fraction) {
  fuelBar_->setFraction(fraction);
  // With a tank of 30 seconds this becomes true below 6.
  lowFuel_ = fraction < kLowFuel;
}

void Car::GameOverOnNoOil() {
  if (!IsGamePlaying()) return;
  endRun();
  rig_->halt();
  carBody_->stall();
  sounds().failUhOh();
}

void Car::GameOverOnBroken() {
  // While the car lies on its roof the rig can report it again in later steps, as the ground is
  // rebuilt each time; only the first report passes.
  if (!IsGamePlaying()) return;
  endRun();
  carBody_->crash();
  sounds().playEffect("music/Drive_hit.mp3");
  sounds().playOneOf("music/Floors/Floors_die_0%d.mp3", 4);
  // The report comes in mid-step, when Box2D forbids destroying joints, so this has to wait.
  after(kFallApartSeconds, "DestoryCar", [this] { rig_->destroyJoints(); });
}

void Car::endRun() {
  state_ = State::Over;
  rig_->setMotorSpeed(0);
  // Callers play their own ending sounds after endRun(), or this would cut them off.
  sounds().stopAllEffects();
  after(kEndingSeconds, "gameOver", [this] { gameOver(); });
}

void Car::gameOver() {
  if (!canContinue()) return showResult();
  continueOrFinish([this] { GoOn(); }, [this] { overCallfun(); });
}

void Car::overCallfun() {
  sounds().stopAllEffects();
  showResult();
}

void Car::GoOn() {
  playEngineSound(false);
  carBody_->revive();
  // After a crash the joints are gone by now, since they go after 0.1 s and the offer comes after
  // 2; after an empty tank they are still in place.
  rig_->rerig();
  terrain_->fillToHalf();
  lowFuel_ = false;
  state_ = State::Playing;
}

void Car::ReStart() { stage().showScene(createScene()); }

void Car::PauseTouchEvent(TouchPhase phase) {
  if (phase == TouchPhase::Began) pause();
}

void Car::ResumeTouchEvent(TouchPhase phase) {
  if (phase == TouchPhase::Began) resume();
}

void Car::ReStartTouchEvent() {
  if (state_ == State::Over) GoOn();
}

void Car::GoonTouchEvent() {
  if (state_ == State::Over) ReStart();
}

void Car::Keyboard(char key) {
  switch (key) {
    case 'a': return rig_->setMotorSpeed(kKeyboardSpeed);
    case 's': return rig_->setMotorSpeed(0);
    case 'd': return rig_->setMotorSpeed(-kKeyboardSpeed);
    case 'q': return rig_->changeSpring(-1);
    case 'e': return rig_->changeSpring(1);
  }
}

}  // namespace mv::hill_car

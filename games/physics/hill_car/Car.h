// Hill Drive: two pedals take a car over endless hills, until the fuel runs out or it lands on its roof.
#pragma once

#include <memory>

#include "games/physics/hill_car/CarTerrain.h"
#include "shell/play/GameLayer.h"

namespace mv {
class TimeBar;
}

namespace mv::hill_car {

class CarBody;
class CarRig;

class Car : public GameLayer {
 public:
  static Scene* createScene();
  Car();
  ~Car() override;

  // For the terrain.
  bool IsGamePlaying() const { return state_ == State::Playing; }
  void takeWatermelon(Vec2 worldPosition);
  void scoreStar(Vec2 worldPosition);
  void PlayAddOilEffect(Vec2 positionOnCourse);
  void UpdateOilPercent(float fraction);
  void GameOverOnNoOil();

  // Controls for trying the car out, which no button or key is bound to.
  void PauseTouchEvent(TouchPhase phase);
  void ResumeTouchEvent(TouchPhase phase);
  void ReStartTouchEvent();
  void GoonTouchEvent();
  void Keyboard(char key);

 private:
  enum class State { Waiting, Playing, Over };

  void buildCar();
  void afterCreate();
  void update(float dt) override;
  void cleanup() override;

  void start();
  void SpeedupTouchEvent(TouchPhase phase);
  void SpeeddownTouchEvent(TouchPhase phase);
  void pressGas();
  void releaseGas();
  void stopMotorSounds();
  void playEngineSound(bool loop);

  void GameOverOnBroken();
  void endRun();
  void gameOver();
  void overCallfun();
  void GoOn();
  static void ReStart();

  Node* course_ = nullptr;  // scrolls, to keep the car in its place on the screen
  CarBody* carBody_ = nullptr;
  TimeBar* fuelBar_ = nullptr;
  std::unique_ptr<CarRig> rig_;
  std::unique_ptr<CarTerrain> terrain_;
  State state_ = State::Waiting;
  int nextScoreMark_ = 1;
  int iWaterMelon_ = 0;   // taken in the run; nothing reads it
  bool lowFuel_ = false;  // below a fifth of a tank; nothing shows it
  int pressCount_ = 0;    // presses and releases of the gas
  int lastPressCount_ = 0;
  int loopSoundId_ = 0;
  int throttleSoundId_ = 0;
  int engineSoundId_ = 0;
};

}  // namespace mv::hill_car

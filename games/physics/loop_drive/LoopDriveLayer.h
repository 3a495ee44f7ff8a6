// Busy Roads: the player's car laps the lower of two crossing loops, braking and speeding to miss the
// traffic.
#pragma once

#include "games/physics/loop_drive/Driver.h"
#include "shell/play/GameLayer.h"
#include "shell/play/NodeList.h"

namespace mv {
class Label;
struct Contact;
}  // namespace mv

namespace mv::loop_drive {

class LoopDriveLayer : public GameLayer {
 public:
  static Scene* createScene();
  LoopDriveLayer();

  // A countdown to the start and a sideways jolt. The game as it stands uses neither.
  void updatePrepare();
  void doShakeAction(float unit);

 private:
  enum class PlayState { Waiting, Playing, Crashed };

  void addRoads(const char* ringPicture, const char* stripPicture);
  void addLight();
  void addPedal(const char* name, float side, void (LoopDriveLayer::*press)());
  void update(float dt) override;
  void cleanup() override;

  void gamestart();
  void pressBrake();
  void pressThrottle();
  void releasePedal();
  void stopMotorSound();
  void loopMotorSound(const char* file);

  void nextStep(std::function<void()> work);
  void addDriver(bool straight);
  void addWaterMeleon();
  void touched(const Contact& contact);
  void scoreLap();

  void crash(Vec2 place);
  void gotogameOver();
  void gameOver();
  void Resurrect();
  void addGameOverLayer();

  Driver* player_ = nullptr;
  NodeList<Driver> traffic_;  // on the upper loop and on the straight road
  PlayState playState_ = PlayState::Waiting;
  int motorSoundId_ = 0;  // the cruising or the throttle loop: they never sound together
  Label* countLabel_ = nullptr;
  int countDown_ = 0;
};

}  // namespace mv::loop_drive

// Cup Catch: hold to open the hopper over a chain of travelling cups. A cup that stays empty drops off.
#pragma once

#include "engine/physics/Contact.h"
#include "shell/play/GameLayer.h"

namespace mv::ball_cups {

class HBall;
class Hopper;
class HundredCup;

class HundredBalls : public GameLayer {
 public:
  static Scene* createScene();
  HundredBalls();

  void doShakeAction(float strength);
  // The game offers no continue, so nothing calls this.
  void Resurrect() {}

 private:
  void addBoard();
  void addBalls(int count, int columns, Vec2 first, Vec2 direction);
  void addBigCup();
  void startCups();
  void addCup(int index);

  void update(float dt) override;
  void removeLostBall();
  void CupCheckDeleteBall(HBall& ball);
  void dropEmptyCups();
  void turnCircle(HundredCup& cup);
  void updateAddWater();

  void onContact(const Contact& contact);
  void onContactBallAndCup(HBall& ball, HundredCup& cup);

  void gameOver();
  void addGameOverLayer();

  Rect track_;
  Hopper* hopper_ = nullptr;
  std::vector<HundredCup*> cups_;  // those on the track, the oldest first
  std::vector<HBall*> balls_;      // the hopper's first, then the reserve
  HundredCup* refCup_ = nullptr;   // its laps since `refLap_` decide when cups change colour
  int refLap_ = 0;
  bool over_ = false;
};

}  // namespace mv::ball_cups

// Column cutter: a tap dashes into a scrolling column, whose segments give way, throw back or kill.
#pragma once

#include "games/timing/column_cutter/Breaker.h"
#include "games/timing/column_cutter/Column.h"
#include "shell/play/GameLayer.h"
#include "shell/play/NodeList.h"

namespace mv {
// A declaration is enough for the pointer held below. Code that uses the streak's members needs
// the full type.
class MotionStreak;
}

namespace mv::column_cutter {

class BreakLinerGame : public GameLayer {
 public:
  static Scene* createScene();
  BreakLinerGame();

 private:
  enum class Phase { Waiting, Playing, Dead };

  void update(float dt) override;
  void moveStreak();

  void start();
  void dash();
  // This and bounceOff() take the line by reference, while Column::lineAt() may answer null, so
  // null has to be ruled out before either is called.
  void cut(BreakLine& line, Vec2 impact);
  void bounceOff(BreakLine& line, Vec2 impact);

  void addWaterMelon();
  void addStar();
  Sprite* addPickUp(const char* picture, float heightAboveWindow);
  // An empty optional stands for no point at all, so test the answer before reading a place from
  // it.
  std::optional<Vec2> takeReached(const NodeList<Sprite>& pickUps);

  void breakerFall();
  void gameOver(Vec2 place);
  void decideContinue();
  void revive();

  Node* world_ = nullptr;
  Column* column_ = nullptr;
  Breaker* breaker_ = nullptr;
  MotionStreak* streak_ = nullptr;
  NodeList<Sprite> melons_;
  NodeList<Sprite> stars_;
  Phase phase_ = Phase::Waiting;
};

}  // namespace mv::column_cutter

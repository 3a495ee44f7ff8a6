// Decides what is thrown, from where and when, and keeps what is in the air.
#pragma once

#include "modes/fruit_cut/Box64.h"
#include "shell/play/NodeList.h"

namespace mv::fruit_cut {

class Thrower {
 public:
  explicit Thrower(Node& layer) : layer_(layer) {}

  // Picks the seconds of the clock at which the bananas come.
  void planBananas();

  const NodeList<Box64>& objects() const { return objects_; }
  void removeObjects() { objects_.removeAll(); }

  // The regular throws, one from each lower corner.
  void throwNow();
  void resume();  // keeps the beat, if they are going already
  void stop();
  void addBoxes();  // on a new beat

  // Once a step: sends each banana at its second of the clock.
  void update(float dt, int clockSecond);
  // A hundred fruits from the sides. The regular throws wait for the last one from the left.
  void startFrenzy();

 private:
  enum class Side { Left, Right };

  void addBoxL();
  void addBoxR();
  void throwFrom(Side side, bool bombAllowed);
  void throwBanana(Kind kind, Role role);
  void injectionBoxL();
  void injectionBoxR();
  void injectionBox(Side side);
  // Upwards, and `speed` px/s away from its side.
  Box64* toss(Side side, Kind kind, float speed, float scale, Vec2 fromLeft);
  Box64* add(Box64* box, Side side, Vec2 fromLeft);

  Node& layer_;
  NodeList<Box64> objects_;
  int throws_ = 0;
  float togetherCountdown_ = 0;  // s
  int frenzySecond_ = 0;         // 0 once it has been thrown
  std::vector<int> freezeSeconds_;
};

}  // namespace mv::fruit_cut

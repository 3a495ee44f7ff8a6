// Pivot climber: a bar spins about one end and each tap swaps ends, which walks it up through the floors.
#pragma once

#include <deque>

#include "engine/physics/Contact.h"
#include "games/physics/pivot_climber/Climber.h"
#include "games/physics/pivot_climber/FloorRow.h"
#include "shell/play/GameLayer.h"

namespace mv::pivot_climber {

class ClimberGame : public GameLayer {
 public:
  static Scene* createScene();
  ClimberGame();

 private:
  void loadEffect();
  void addScreenEdge();
  void createClimber();
  void addObs();

  void update(float dt) override;
  bool onTap();
  void onContact(const Contact& contact);

  void gameOver();
  void revive();

  Node* worldNode_ = nullptr;
  Climber* climber_ = nullptr;  // none between a wreck's removal and the revive
  std::deque<FloorRow*> rows_;  // lowest first
  std::deque<FloorRow*> unscoredRows_;
  bool over_ = false;
};

}  // namespace mv::pivot_climber

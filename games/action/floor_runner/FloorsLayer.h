// Floor runner: he crosses one of four rooms after another, and a touch makes him jump the cacti.
#pragma once

#include <array>

#include "games/action/floor_runner/CactusPatterns.h"
#include "games/action/floor_runner/Floor.h"
#include "games/action/floor_runner/FloorsRole.h"
#include "shell/play/GameLayer.h"

namespace mv::floor_runner {

class FloorsLayer : public GameLayer {
 public:
  static Scene* createScene();
  FloorsLayer();

 private:
  void addPickUp();
  void addRunner();
  void startAnimation();

  bool press();
  void updatelongprogress() { longPressed_ = true; }
  void release();

  void update(float dt) override;
  void turnAtSides();
  void standOnFloor();
  void land();
  FloorsRole* touchedCactus() const;
  void collectPickUp();

  Floor& floor() const { return *floors_[currentFloor_]; }
  float standingY() const { return floor().y() + runner_->height() / 2; }
  void lightCurrentFloor();
  void refreshLine();
  void addMonster(Pattern pattern);
  void growCactus(const CactusSpot& spot);
  void drawPickUp();

  void crashInto(FloorsRole& cactus);
  // The layer jolts up and down, and ends where it was.
  void shakeScene(float strength);
  void gameOver();
  void recoveryGame();

  std::array<Floor*, Floor::kCount> floors_{};
  int currentFloor_ = Floor::kCount - 1;
  FloorsRole* runner_ = nullptr;
  std::vector<FloorsRole*> cacti_;
  Sprite* pickUp_ = nullptr;  // hidden while there is none
  Sprite* alertSign_ = nullptr;
  bool canJump_ = true;
  bool longPressed_ = false;
};

}  // namespace mv::floor_runner

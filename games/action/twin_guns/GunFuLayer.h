// Twin guns: enemies pop up round a gunman and must be tapped away before they fire.
//
// The game is dormant: its scene is plain black, and the selection does not list it. To wake it, a subclass
// adds the score bar, sets `player_` and `slotOffsets_`, listens with `onTouchBegan` and starts the updates.
#pragma once

#include "games/action/twin_guns/GunRole.h"
#include "shell/play/GameLayer.h"
#include "shell/play/NodeList.h"

namespace mv::twin_guns {

class GunFuLayer : public GameLayer {
 public:
  static Scene* createScene();
  GunFuLayer();

  void gameOver();

 protected:
  void update(float dt) override;
  bool onTouchBegan(const Touch& touch);
  void doShakeAction(float strength);

  GunRole* player_ = nullptr;
  std::vector<Vec2> slotOffsets_;  // the six places of the enemies, from the window's centre

 private:
  static constexpr float kWaveInterval = 0.7f;  // s

  void calcCurrentShowEnemyTime();
  std::vector<int> shuffledFreePlaces() const;
  void addEnemy();
  bool checkHitEnemy(Vec2 point);
  void offerContinue();
  void Resurrect();
  void addGameOverLayer();

  NodeList<GunRole> enemies_;  // each is tagged with its place
  int misses_ = 0;
  float enemyInterval_ = kWaveInterval;
  float enemyTimer_ = 0;
  bool over_ = false;
};

}  // namespace mv::twin_guns

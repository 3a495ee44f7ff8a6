// Owl shoot: tilt moves a crosshair, which locks on the bird that it meets, and a tap shoots that bird. Each
// hit scares a neighbour, and an owl that gets away costs one of three lives.
#pragma once

#include "engine/input/Touch.h"
#include "games/action/owl_shoot/Duck.h"
#include "games/action/owl_shoot/DuckPlayer.h"
#include "shell/play/GameLayer.h"
#include "shell/play/NodeList.h"

namespace mv::owl_shoot {

enum class E_AimType { Free, Locked };

class DuckShakeGame : public GameLayer {
 public:
  static Scene* createScene();
  DuckShakeGame();

  float getBottomHeight() const { return bottomHeight_; }
  int lives() const { return lives_; }
  // The game has no button of its own for this to answer.
  static void onReturnEvt(const Node& /*button*/, TouchPhase /*phase*/) {}

 private:
  static constexpr int kLives = 3;

  void infoData();
  void loadEffect();
  void infoBg();
  Vec2 middleOfSky() const;

  bool onTouchBegan();
  void onAcceleration(Vec2 tilt);
  void update(float dt) override;

  void moveCrosshair();
  void releaseSpentLock();
  void collisionDuck();
  void setAimType(E_AimType type, bool alternative = false);

  void shoot(Duck& duck);
  void kill(Duck& duck);
  void wound(Duck& duck);
  void takeWatermelon(Duck& duck);
  void scareAround(Vec2 point);
  void refreshScore(int points, Vec2 position);

  void createDuck();
  DuckTag drawKind() const;
  void escape(Duck& duck);
  void markEscape(const Duck& duck);
  void refreshDucks() { coinLayer().refreshDuckDot(lives_); }
  void refreshCoin() { coinLayer().refreshCoin(); }

  void gameOver();
  void revive();

  NodeList<Duck> ducks_;
  Duck* aimedDuck_ = nullptr;      // always let go of before it is removed
  Skeleton* crosshair_ = nullptr;  // a child of `aimedDuck_` while there is one
  DuckPlayer* gunner_ = nullptr;
  E_AimType aimType_ = E_AimType::Free;
  Vec2 tiltBase_;         // g; the first reading
  Vec2 tiltStep_;         // px per step
  float aimTimer_ = 0;    // s of lock left
  float spawnTimer_ = 3;  // s to the next bird
  float scareRadius_ = 100;
  float bottomHeight_ = 0;  // the lowest y of the crosshair and of roaming birds
  int maxDucks_ = 2;
  int lives_ = kLives;
  bool halted_ = false;
};

}  // namespace mv::owl_shoot

// Bowling from above: the ball chases the finger up to the throw line, then flies on into six scattered
// pins. Each knock of a throw is worth one point more than the one before.
#pragma once

#include "engine/physics/Contact.h"
#include "games/physics/bowling/BowLing.h"
#include "games/physics/bowling/BowLingPlayer.h"
#include "shell/play/GameLayer.h"

namespace mv::bowling {

class BowLingGame : public GameLayer {
 public:
  static Scene* createScene();
  BowLingGame();

  // For a button back to the selection; the game shows none.
  static void onReturnEvt(const Node& button, TouchPhase phase);

 private:
  // What starts afresh with each ball.
  struct Throw {
    int contactCount = 0;
    bool thrown = false;
    bool levelDone = false;
    float settleTime = 3;  // s; the least that a throw lasts
    std::optional<Vec2> lastBallPos;
    std::optional<Vec2> dragTarget;
  };

  void infoBg();
  void handOutBalls(int count);
  void setUpThrow();
  void infoData() { throw_ = {}; }
  void infoMainBow();
  void infoBowData();
  Vec2 randomBowPos() const;
  void refreshSurplus(int balls);

  bool grab(Vec2 point);
  bool ballIsPastLine() const;
  void update(float dt) override;
  void chaseFinger();

  void scoreContact(const Contact& contact);
  void knock(const Body& body);
  bool passLevel() const;
  void nextLevel();
  void awardPoint(const Node& piece);
  void burst(const Node& piece);
  void spendBall();
  void gameOver();
  void revive();

  Throw throw_;
  BowLingPlayer* ball_ = nullptr;
  std::vector<BowLing*> pins_;
  Sprite* throwLine_ = nullptr;
  Sprite* topLine_ = nullptr;
  Sprite* spawnMark_ = nullptr;
  int ballsLeft_ = 0;
  int melonPinCount_ = 0;
  bool dragging_ = false;
};

}  // namespace mv::bowling

// Hoops: 45 seconds to swipe balls through three hoops, each of which starts to slide once it is scored.
#pragma once

#include "games/physics/basketball/BallFrameNode.h"
#include "games/physics/basketball/BasketBall.h"
#include "shell/play/GameLayer.h"

namespace mv {
struct Contact;
class Label;
}  // namespace mv

namespace mv::basketball {

enum class GAME_MODE { WideColumn = 1, Column, BankShot, Row };

class BasketballLayer : public GameLayer {
 public:
  static Scene* createScene();
  BasketballLayer();

  // Play uses only the column, and has neither the guide nor a clock that rides on a hoop.
  void initBasketballLayer(GAME_MODE mode, bool reset);
  void addNewGuide();
  void addTimeLabel();
  void removeTimeLabel();
  // For a points label and a start sign, which play does without.
  void refreshPoints();
  void deleteStart();
  void deleteOver() {}
  void doShakeAction() {}

 private:
  enum class State { Playing, Over, Waiting };

  void clearCourt();
  void addBallFrame(Vec2 position, int category);
  void addNewBall();
  void addCoin();

  bool touchBegan(const Touch& touch);
  void touchEnded(const Touch& touch);
  void throwBall(Vec2 direction);

  bool contactBegan(const Contact& contact);
  void eatCoin(Node& watermelon);
  void calcGetPoint(BasketBall& ball, BallFrameNode& hoop, int category);
  void addPointLabel(int points, Vec2 position);

  void gameStart();
  void Resurrect();
  void startClock(int seconds);
  void refreshCoinLabel() { coinLayer().refreshCoin(); }
  void update(float dt) override;
  void gameOver();

  GAME_MODE gameMode_ = GAME_MODE::Column;
  std::vector<BallFrameNode*> frames_;  // from the top
  Ref<BasketBall> ball_;                // waiting, or just thrown
  Ref<Sprite> shadow_;
  State state_ = State::Waiting;
  Vec2 touchStart_;
  int combo_ = 1;               // what the next hoop is worth
  double timeLeft_ = 0;         // s
  double timeAccumulator_ = 0;  // s since the clock was last shown
  Label* pointsLabel_ = nullptr;
  Node* startSign_ = nullptr;
};

}  // namespace mv::basketball

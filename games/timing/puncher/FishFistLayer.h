// Puncher: a tap shoots a fist up at flying hamburgers. Each hit buys a second on the clock; a bomb ends the
// run.
#pragma once

#include "games/timing/puncher/Fist.h"
#include "games/timing/puncher/Head.h"
#include "games/timing/puncher/Menu.h"
#include "shell/play/GameLayer.h"
#include "shell/play/NodeList.h"

namespace mv::puncher {

class FishFistLayer : public GameLayer {
 public:
  static Scene* createScene();
  FishFistLayer();

  float timeLeft() const { return timeLeft_; }
  // Adds an item to those in flight.
  Item* throwItem(Item::Kind kind, bool fromRight);
  static void removeSprite(Node& node) { node.removeFromParent(); }

 private:
  void addGround();
  void addTimeBar();

  void tap();
  void updateAddMonster(float /*unused*/ = 0);
  void update(float dt) override;
  void setTimeLeft(float seconds);
  void setArticleTime(float fullSeconds);

  void hit(Item& item);
  void punchFood(Item& item);
  void takeWatermelon(Item& item);
  void flyCoinToBalance(Vec2 from);
  void hitBomb(Item& bomb);
  void shakeScene(float strength);

  void gameOver(bool withBanner);
  void popUpGameOver() { showResult(); }
  void recoveryGame();

  Head* head_ = nullptr;
  Fist* fist_ = nullptr;
  TimeBar* timeBar_ = nullptr;
  NodeList<Item> items_;
  Menu menu_;
  float timeLeft_ = 0;  // s
  bool punchRequested_ = false;
  bool stopped_ = false;
};

}  // namespace mv::puncher

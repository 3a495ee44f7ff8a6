// Hat Toss: a swipe throws the magician's hat, and it has to come down on his head the right way up.
#pragma once

#include "engine/skeleton/Skeleton.h"
#include "games/timing/hat_toss/Hat.h"
#include "shell/play/GameLayer.h"

namespace mv::hat_toss {

class HatTrickGame : public GameLayer {
 public:
  static Scene* createScene();
  HatTrickGame();

 private:
  void infoData();
  void loadEffect();
  void refreshCoin() { coinLayer().refreshCoin(); }
  // Nothing calls it: the bar shows each new score by itself.
  void refreshScore() { coinLayer().refreshScore(score()); }
  void addMagician();
  Vec2 hatPlace() const;

  bool canThrow() const { return !over_ && hat_->getHatState() == E_Hat_State::Resting; }
  bool beginSwipe(Vec2 start);
  void endSwipe(Vec2 end);

  void update(float dt) override;
  void land();
  void catchHat();
  using GameLayer::addScore;
  // The points of the throw just caught, with their pop-up.
  void addScore();
  void dropHat();

  void createWatermelon();
  void collectBonus();

  void gameOver();
  void overCallfun() { showResult(); }
  void revive();

  Skeleton* character_ = nullptr;
  Hat* hat_ = nullptr;
  Sprite* bonus_ = nullptr;
  Vec2 swipeStart_;
  Vec2 swipeEnd_;
  float swipeTime_ = 0;  // s
  float restY_ = 0;
  int throwPoints_ = 0;
  bool swiping_ = false;
  bool over_ = false;
};

}  // namespace mv::hat_toss

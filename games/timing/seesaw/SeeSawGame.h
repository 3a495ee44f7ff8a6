// Seesaw: two riders throw each other up in turn. Each must reach its food and stay under the spikes, and
// holding a finger down pulls the one in the air to the ground.
#pragma once

#include "games/food/Food.h"
#include "games/timing/seesaw/SeeSaw.h"
#include "games/timing/seesaw/SeeSawHero.h"
#include "shell/play/GameLayer.h"
#include "shell/play/NodeList.h"

namespace mv::seesaw {

class SeeSawGame : public GameLayer {
 public:
  static Scene* createScene();
  SeeSawGame();

  // Sends a resting board the other way.
  void setSeesawState();

 private:
  enum class E_Direction { Right, Left };

  void loadEffect();
  void infoBg();
  void infoSeeSaw(float floorY);
  void createHero();
  Sprite* addSpike(float x);

  bool touchBegan();
  void dropRiders();

  void update(float dt) override;
  void followRider(SeeSawHero& rider);
  void refreshHeroState(SeeSawHero& rider, const Node& end);
  void setSeesawAccAngle();
  void refreshSeesawState();
  void throwRider(SeeSawHero& rider, float share, SeeSaw::Movement fling);

  void goodsCollision(SeeSawHero& rider);
  void eat(SeeSawHero& rider, Food& food);
  void collect(Sprite& pickup);
  E_Direction acrossFrom(const SeeSawHero& rider) const;
  void createCoin(E_Direction direction, Vec2 point, bool initial);
  void planPickupAndSpike(Vec2 ball, Sprite& spike);
  void addWatermelon(Vec2 point);
  void growPickup(Vec2 point);
  bool shrinkPickup();

  void heroDeath();
  void gameOver();
  void revive();

  Node* world_ = nullptr;  // scrolls as the camera
  SeeSaw* board_ = nullptr;
  SeeSawHero* leftRider_ = nullptr;
  SeeSawHero* rightRider_ = nullptr;
  SeeSawHero* airborneRider_ = nullptr;  // the one last thrown
  Sprite* leftSpike_ = nullptr;
  Sprite* rightSpike_ = nullptr;
  NodeList<Food> foods_;
  NodeList<Sprite> pickups_;
  float leftEndX_ = 0;
  float rightEndX_ = 0;
  float landingSpeed_ = 0;  // px/s, negative
  bool stopped_ = false;
  bool touchHeld_ = false;
  bool overShown_ = false;
};

}  // namespace mv::seesaw

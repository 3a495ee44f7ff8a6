// A rider. It stands on the board, or flies straight up and down above its own end.
#pragma once

#include "engine/skeleton/Skeleton.h"

namespace mv::seesaw {

class SeeSawHero : public Skeleton {
 public:
  // Also the indices of its movements. Eating and diving are only ever shown.
  enum class E_Hero_State { Standing, Rising, Eating, Falling, Dead, Diving };

  // `world` is the scrolling scenery, which heights are counted in.
  explicit SeeSawHero(const Node& world);

  void updateData(float dt, bool touchHeld);
  void setHeroState(E_Hero_State shown) { play(static_cast<int>(shown)); }
  // Takes the state and shows it.
  void become(E_Hero_State state);
  bool is(E_Hero_State state) const { return state_ == state; }
  void hideTrail() { trail_->setVisible(false); }
  float getHeroHeight() const { return worldPosition().y - world_.worldPosition().y; }

  E_Hero_State getState() const { return state_; }
  void setState(E_Hero_State state) { state_ = state; }
  float getUpSpeed() const { return upSpeed_; }
  void setUpSpeed(float speed) { upSpeed_ = speed; }
  float getAccSpeed() const { return accSpeed_; }
  void setAccSpeed(float gravity) { accSpeed_ = gravity; }
  // Nothing reads or writes it.
  bool getDrop() const { return drop_; }
  void setDrop(bool drop) { drop_ = drop; }
  bool getEatFood() const { return eatFood_; }
  void setEatFood(bool fed) { eatFood_ = fed; }
  bool getRotaState() const { return rotaState_; }
  void setRotaState(bool flipped) { rotaState_ = flipped; }

 private:
  void dive(float dt);
  void somersaultAtTheTop();

  const Node& world_;
  Skeleton* trail_;
  E_Hero_State state_ = E_Hero_State::Standing;
  float upSpeed_ = 0;      // px/s
  float accSpeed_ = 1000;  // px/s², gravity
  bool drop_ = false;
  bool eatFood_ = false;
  bool rotaState_ = false;
};

}  // namespace mv::seesaw

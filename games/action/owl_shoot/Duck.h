// One bird of the owl shoot. It flies in, roams the sky, and leaves by fleeing or by being shot.
#pragma once

#include "engine/skeleton/Skeleton.h"

namespace mv::owl_shoot {

enum class E_DuckState { Roam = 0, Flee = 1, Shot = 2, Enter = 4 };
enum class DuckTag { Owl = 1, Watermelon, ToughOwl, WoundedOwl };

class Duck : public Skeleton {
 public:
  // It roams no lower than `bottomHeight`.
  static Duck* create(DuckTag tag, float bottomHeight) { return make<Duck>(tag, bottomHeight); }
  Duck(DuckTag tag, float bottomHeight);

  DuckTag getDuckTag() const { return duckTag_; }
  void setDuckTag(DuckTag tag) { duckTag_ = tag; }
  float getCollisionCd() const { return collisionCd_; }
  void setCollisionCd(float seconds) { collisionCd_ = seconds; }
  E_DuckState state() const { return duckState_; }
  void setState(E_DuckState state, bool fast = false);

  bool isTough() const { return duckTag_ == DuckTag::ToughOwl || duckTag_ == DuckTag::WoundedOwl; }
  bool canBeLocked() const { return collisionCd_ <= 0 && duckState_ != E_DuckState::Shot; }
  bool canBeScared() const { return !isTough() && isCalm(); }
  bool hasEscaped() const;

  void flyIn();
  void wound();
  void scare();
  // It plays its fall, if it has one, and removes itself.
  void shootDown();

  void updateData(float dt);

 private:
  bool isCalm() const { return duckState_ == E_DuckState::Roam || duckState_ == E_DuckState::Enter; }
  void refreshSpeed();
  void setCourseToFlee(bool fast);
  void roam(float dt);

  DuckTag duckTag_;
  E_DuckState duckState_ = E_DuckState::Enter;
  float bottomHeight_;
  float collisionCd_ = 0;  // s until the crosshair can lock on it again
  float turnTimer_ = 0;    // s until it changes course
  Vec2 velocity_;          // px/s
};

}  // namespace mv::owl_shoot

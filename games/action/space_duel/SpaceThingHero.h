// A ship of either side: it runs along its floor, round the edges of the window, and reloads by itself.
// It has no size; its position is where it touches the floor.
#pragma once

#include <functional>

#include "engine/skeleton/Skeleton.h"

namespace mv::space_duel {

inline constexpr float kStepSeconds = 1.f / 60;

class SpaceThingHero : public Node {
 public:
  enum class E_HERO_TYPE { Player = 1, Enemy };
  enum class E_MOVE_STATE { Standing = 1, Left, Right };
  enum class E_FIRE_STATE { Idle = 1, Firing };

  // Their animations, which have the same movements.
  static constexpr char kPlayerSkeleton[] = "SpaceThing_dh";
  static constexpr char kEnemySkeleton[] = "SpaceThing_rival";
  static constexpr int kMagazine = 30;

  SpaceThingHero(E_HERO_TYPE type, std::function<void(E_HERO_TYPE)> onReload);

  int getBulletNum() const { return bulletNum_; }
  void setBulletNum(int bullets) { bulletNum_ = bullets; }
  int getShieldNum() const { return shieldNum_; }
  void setShieldNum(int shields) { shieldNum_ = shields; }
  E_HERO_TYPE getHeroType() const { return heroType_; }
  void setHeroType(E_HERO_TYPE type) { heroType_ = type; }
  E_MOVE_STATE getMoveState() const { return moveState_; }
  void setMoveState(E_MOVE_STATE move) { moveState_ = move; }
  E_FIRE_STATE getFireState() const { return fireState_; }
  void setFireState(E_FIRE_STATE fire) { fireState_ = fire; }
  float getShootCD() const { return shootCD_; }
  void setShootCD(float seconds) { shootCD_ = seconds; }
  void setHeroState(E_MOVE_STATE move, E_FIRE_STATE fire);

  bool canShoot() const { return bulletNum_ > 0 && shootCD_ < 0; }
  void spendBullet();

  // A ship that is down stays, unseen, until it is replaced.
  bool isDown() const { return down_; }
  void goDown();

 private:
  void update(float dt) override;
  void reload();
  int movement() const;

  E_HERO_TYPE heroType_;
  std::function<void(E_HERO_TYPE)> onReload_;
  Skeleton* armature_;
  E_MOVE_STATE moveState_ = E_MOVE_STATE::Standing;
  E_FIRE_STATE fireState_ = E_FIRE_STATE::Idle;
  int bulletNum_ = kMagazine;
  int shieldNum_ = 3;  // kept, but the shields that stand are what count
  float shootCD_ = 0;  // s
  float reloadTimer_;  // s
  bool down_ = false;
};

using HeroType = SpaceThingHero::E_HERO_TYPE;
using MoveState = SpaceThingHero::E_MOVE_STATE;
using FireState = SpaceThingHero::E_FIRE_STATE;

// The sign of the way that a side shoots: the player up, the enemy down.
constexpr float forwardOf(HeroType type) { return type == HeroType::Player ? 1 : -1; }

}  // namespace mv::space_duel

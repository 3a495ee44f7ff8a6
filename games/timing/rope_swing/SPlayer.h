// The figure on the rope: how it walks, swings, lands and falls. Its position is that of its feet.
#pragma once

#include "engine/skeleton/Skeleton.h"

namespace mv::rope_swing {

class SPlatform;
class Swing;

class SPlayer : public Skeleton {
 public:
  enum class PlayerState { Idle, Swinging, Roping, Shifting, Landed, Crashed, WalkedOff };

  explicit SPlayer(Swing& layer);

  Swing& layer() const { return layer_; }
  PlayerState state() const { return state_; }
  float swingTime() const { return swingTime_; }
  Vec2 GetPos() const { return position(); }
  Vec2 GetHandPos() const;
  // While swinging, remembers where it was for the landing test.
  void SetPos(Vec2 feet);
  void SetPos(float x, float y) { setPosition({x, y}); }
  void SetXPos(float x) { setX(x); }
  void SetYPos(float y) { setY(y); }
  void MoveXPos(float dx) { setX(x() + dx); }
  void setRopeEnd(Vec2 end) { ropeEnd_ = end; }

  void Reset(Vec2 feet);
  void StartRoping();
  void StartSwing();
  void Shift(float targetX);
  void WalkOff() { startFalling(PlayerState::WalkedOff); }

  void onupdate(float dt);
  void CheckPlatFormCollisions(const SPlatform& current, const SPlatform& next);

 private:
  void ToIdle();
  void OnLand();
  void Crashed();
  void startFalling(PlayerState how);
  void fall(float dt);
  void markExit();
  void PlayWalkSound();
  void StopWalkSound() const;

  Swing& layer_;
  PlayerState state_ = PlayerState::Idle;
  Vec2 ropeEnd_;
  Vec2 lastPos_;
  float swingTime_ = 0;
  float shiftTarget_ = 0;
  float fallSpeed_ = 0;  // px/s
  int walkSoundId_ = -1;
};

}  // namespace mv::rope_swing

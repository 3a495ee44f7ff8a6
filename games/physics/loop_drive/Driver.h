// A car seen from above, which laps a loop or comes straight down the screen.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv::loop_drive {

// The ellipse of a loop. Phase 0 is its leftmost point; a rising phase runs clockwise, once round for each 1.
struct _lrTuoyuanConfig {
  Vec2 centre;
  float halfWidth;
  float focalDistance;

  Vec2 pointAt(float phase) const;
  // The direction of clockwise travel, in degrees counter-clockwise from the right.
  float headingAt(Vec2 point) const;
};

class Driver : public Sprite {
 public:
  enum class Role { Player, Clockwise, Anticlockwise, Crossing };

  Driver(std::string_view picture, const _lrTuoyuanConfig& path, Role role);

  bool crosses() const { return role_ == Role::Crossing; }
  float getCurSpeed() const { return curSpeed_; }  // laps a second
  void setCurSpeed(float speed) { curSpeed_ = speed; }

  void addSpeed() { speedMode_ = SpeedMode::Throttle; }
  void subSpeed() { speedMode_ = SpeedMode::Brake; }
  void normalSpeed() { speedMode_ = SpeedMode::Normal; }
  void startMove() { startUpdates(); }
  void stopMove() { stopUpdates(); }

 private:
  enum class SpeedMode { Normal, Throttle, Brake };

  void update(float dt) override { updatePos(dt); }
  void takePlace();
  void updatePos(float dt);
  void followPedals();
  void leaveSmoke();
  void leaveSkidMark();

  _lrTuoyuanConfig path_;
  Role role_;
  SpeedMode speedMode_ = SpeedMode::Normal;
  float curSpeed_ = 0;
  float phase_ = 1.75f;  // the bottom of the loop
  float fallSpeed_;      // px a step
};

}  // namespace mv::loop_drive

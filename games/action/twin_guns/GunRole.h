// A figure of the shoot-out: the gunman with a gun on each side, or an enemy who fires after two seconds.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv::twin_guns {

inline constexpr char kRolePicture[] = "image/GunFu/gun_player.png";

class GunRole : public Sprite {
 public:
  enum class Kind { Gunman, Enemy };

  GunRole(std::string_view picture, Kind kind);

  // The gunman turns the gun of that half of the window towards the point.
  void shoot(Vec2 point);
  void StopShootAction();
  void playDie() { removeFromParent(); }

 private:
  void shootPlayerAction();

  Kind kind_;
  Sprite* leftHand_ = nullptr;
  Sprite* rightHand_ = nullptr;
};

}  // namespace mv::twin_guns

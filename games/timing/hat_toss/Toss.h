// What a swipe makes of a throw, and which landings count as a catch.
#pragma once

namespace mv::hat_toss {

inline constexpr float kHatGravity = 2000;  // px/s²

struct Toss {
  static Toss ofSwipe(float length, float seconds);

  float speed = 0;  // px/s upwards
  float angle = 0;  // the hat keeps it, and nothing reads it
  float seconds = 0;
  int turns = 0;
  int points = 0;
};

// The rotation is in degrees, and negative as the hat spins backwards.
bool landsUpright(float rotation);

}  // namespace mv::hat_toss

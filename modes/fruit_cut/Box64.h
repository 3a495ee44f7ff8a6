// A thrown fruit or bomb. It waits where it was put until its launch delay has run out.
#pragma once

#include "modes/fruit_cut/Flying.h"

namespace mv::fruit_cut {

// The nine plain fruits run from Pineapple to Mango.
enum class Kind {
  FrenzyBanana = 5,
  FreezeBanana = 6,
  Bomb = 14,
  Pineapple = 31,
  Strawberry,
  Lemon,
  Watermelon,
  Kiwi,
  Coconut,
  Apple,
  Banana,
  Mango,
};

// The tags of objects that do more than score. Any other object is tagged with its kind.
enum Role {
  kFrenzyBananaTag = 8,
  kBombTag = 9,
  kLastOfFrenzyTag = 10,
  kFreezeBananaTag = 12,
  kPomegranateTag = 99,
};

class Box64 : public Flying {
 public:
  static Box64* create(std::string_view picture) { return make<Box64>(picture); }
  explicit Box64(std::string_view picture);

  void update(float dt) override;
  bool hasFallenBelow(float height) const { return velocity.y <= 0 && y() < height; }

  float launchDelay;  // s
  std::string halfName;
  std::string juiceFile;
};

// Velocity and acceleration grow by one random factor, so throws differ in height but peak together.
Box64* createBox(Vec2 velocity, Vec2 acceleration, Kind kind, float scale);

}  // namespace mv::fruit_cut

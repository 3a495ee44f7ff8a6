// Things that turn up in game after game.
#pragma once

#include "engine/nodes/Sprite.h"
#include "engine/skeleton/Skeleton.h"

namespace mv {

inline constexpr char kWatermelonPicture[] = "image/universal/universal_Xigua.png";
inline constexpr char kStarPicture[] = "image/universal/star.png";

Sprite* makeSprite(std::string_view picture, Vec2 anchor);

// The theme's earth with the turf along its top, anchored at the top left corner.
Sprite* makeFloor();

// A registered animation, already playing.
Skeleton* makeSkeleton(const std::string& name, int movement = 0);

// Up by `height` in `seconds`, down again in as many, for ever.
Action bobbing(float seconds, float height);

}  // namespace mv

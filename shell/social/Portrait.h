// A player's picture, as the rankings, the score bar and the home screen show it.
#pragma once

#include <string>

#include "engine/nodes/Sprite.h"

namespace mv {

inline constexpr float kPortraitWidth = 82;

// The picture at `path` on the sprite, `side` points square. A picture from outside is read on another
// thread: until it is ready, and for good where it is missing or cannot be shown, the sprite shows the
// default face. One that is not square shows as much of its middle as fills the square.
void showPortrait(Sprite& sprite, const std::string& path, float side = kPortraitWidth);

}  // namespace mv

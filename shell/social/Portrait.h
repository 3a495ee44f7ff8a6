// A player's picture, as the rankings and the score bar show it.
#pragma once

#include <string>

#include "engine/nodes/Sprite.h"

namespace mv {

// Always the same width. A file that is missing or no picture gives the default face.
void showPortrait(Sprite& sprite, const std::string& path);

// The picture at `path` for drawing `width` points wide: one from outside is kept at no more pixels than
// that takes on this screen. None if it is missing or no picture.
Texture* loadPortrait(const std::string& path, float width);

}  // namespace mv

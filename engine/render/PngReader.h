// A quick reader for the kind of PNG file that the content baker writes: eight bits a channel, RGB or
// RGBA, not interlaced. It unpacks the whole image at once, in about half the time that reading it row by
// row takes, and decoding is most of what a scene waits for when it first shows.
#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace mv {

// Nothing if the file is of another kind or damaged; the general reader can then try it.
std::optional<Bitmap> readPlainPng(std::string_view bytes, int longestSide);

}  // namespace mv

// Portraits as a social network may serve them, and as a login stores them: large, slow to decode, damaged
// or not square.
#pragma once

#include <string>

#include "engine/render/Bitmap.h"

namespace mv {

std::string pngOf(const Bitmap& bitmap);
// A PNG of `side` pixels a side of noise, which does not compress: about 3 MiB at 1024 pixels.
std::string noisePng(int side, unsigned seed = 1);

// A 64-pixel PNG whose image data stops halfway: with its end chunk after the cut, or cut before it.
enum class Cut { KeepingTheEnd, BeforeTheEnd };
std::string cutPng(Cut cut);

// A 64-pixel grey progressive JPEG of about 3.6 MB, every one of whose 200,000 scans but two goes over the
// same bit again: a sixth of a second or so to decode.
std::string slowJpeg();

// Red, green and blue along the longer side, where the green is the square in the middle.
Bitmap bands(Size size);

}  // namespace mv

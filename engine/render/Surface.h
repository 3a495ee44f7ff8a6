// An owned SDL surface, for the engine's sources alone.
#pragma once

#include <SDL_surface.h>

#include <memory>

namespace mv {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class Bitmap;
// Empty if there is no surface.
Bitmap toBitmap(const Surface& surface);

}  // namespace mv

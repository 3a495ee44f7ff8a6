/*
 * Fetches a picture's pixels by calling its source, either at once in `pixels` or ahead of time on
 * another thread.
 */
#include "engine/render/Texture.h"

#include <future>
#include <utility>

#include "engine/base/Log.h"

namespace mv {

struct Texture::Prefetch {
  std::future<std::shared_ptr<const Bitmap>> pixels;
};

Texture::Texture(std::string path, Size size, Source source)
    : path_(std::move(path)), size_(size), source_(std::make_shared<Source>(std::move(source))) {}

// The source shares ownership of the bitmap and gives the same one at each call, so changed pixels
// are there to be fetched again.
Texture::Texture(std::shared_ptr<const Bitmap> bitmap, std::string path)
    : Texture(std::move(path), bitmap->size(), [bitmap] { return bitmap; }) {}

std::size_t Texture::byteCount() const {
  return static_cast<std::size_t>(size_.width) * static_cast<std::size_t>(size_.height) * sizeof(Pixel);
}

Color Texture::firstPixel() const { return pixels()->at(0, 0).color(); }

void Texture::prefetch() const {
  if (prefetch_) return;
  Bitmap::prepareDecoding();
  // The thread runs a copy of the source and never touches the texture. If nobody takes the
  // result, destroying the future still waits for the fetch to end.
  prefetch_ = std::make_shared<Prefetch>(std::async(std::launch::async, *source_));
}

std::shared_ptr<const Bitmap> Texture::pixels() const {
  // Prefetched pixels are handed out once, so that they do not stay in memory beside the renderer's copy.
  const auto early = std::exchange(prefetch_, nullptr);
  // `get` blocks until a prefetch is done. A null result becomes one pixel, so callers may
  // dereference, though `size` still tells the announced size.
  if (auto bitmap = early ? early->pixels.get() : (*source_)()) return bitmap;
  reportProblem("damaged picture: " + path_);
  return std::make_shared<Bitmap>(1, 1);
}

}  // namespace mv

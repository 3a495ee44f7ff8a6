// A picture that can be drawn. Its size is known from the start, but its pixels are only fetched when
// it is first drawn, so the logic runs without a graphics context. Get one from `textures()`.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Bitmap.h"

namespace mv {

class Texture : public Counted {
 public:
  // Gives nothing if the picture turns out to be damaged. It may be called on any thread.
  using Source = std::function<std::shared_ptr<const Bitmap>()>;

  Texture(std::string path, Size size, Source source);
  // Of pixels in memory. Whoever changes them afterwards calls `markChanged`.
  explicit Texture(std::shared_ptr<const Bitmap> bitmap, std::string path = {});

  const std::string& path() const { return path_; }
  Size size() const { return size_; }
  Rect wholeRect() const { return {{}, size_}; }
  std::size_t byteCount() const;
  Color firstPixel() const;

  // Past its edges a picture either tiles or, by default, repeats the edge pixels.
  bool tiles() const { return tiles_; }
  void setTiles(bool tiles) { tiles_ = tiles; }

  // Starts fetching the pixels on another thread, for the next call of `pixels`.
  void prefetch() const;

  // For the renderer, which keeps its own copy for as long as the lifeline lasts.
  std::shared_ptr<const Bitmap> pixels() const;
  int revision() const { return revision_; }
  void markChanged() { ++revision_; }
  std::weak_ptr<const void> lifeline() const { return source_; }

 private:
  struct Prefetch;

  std::string path_;
  Size size_;
  std::shared_ptr<const Source> source_;
  mutable std::shared_ptr<Prefetch> prefetch_;
  int revision_ = 0;
  bool tiles_ = false;
};

}  // namespace mv

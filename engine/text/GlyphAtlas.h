// The characters drawn so far, each at the pixel sizes it was needed in, packed into one texture so that
// changing a text costs nothing and neighbouring labels share a draw call.
#pragma once

#include <map>

#include "engine/base/Singleton.h"
#include "engine/render/Texture.h"

namespace mv {

class GlyphAtlas : public Singleton<GlyphAtlas> {
 public:
  static constexpr float kLargestEm = 320;  // px

  struct Glyph {
    Rect source;  // in the texture; empty for a space
    Vec2 corner;  // where its lower left goes, in pixels from the pen
  };

  // A full atlas starts afresh in a new texture, so ask for the texture after the glyph.
  Glyph glyph(char32_t character, float pixelsPerEm);
  const Texture& texture() const { return *texture_; }

 private:
  struct Shelf {
    int top = 0;
    int height = 0;
    int used = 0;
  };

  Rect store(const Bitmap& ink);
  Shelf* shelfFor(int width, int height);
  void startPage();

  std::shared_ptr<Bitmap> page_;
  std::size_t pageSize_ = 0;
  std::int64_t pageStarted_ = 0;  // ms
  Ref<Texture> texture_;
  std::vector<Shelf> shelves_;
  std::map<std::pair<float, char32_t>, Glyph> glyphs_;
};

}  // namespace mv

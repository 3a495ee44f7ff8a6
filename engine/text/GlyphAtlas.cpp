#include "engine/text/GlyphAtlas.h"

#include "engine/text/Typeface.h"
#include "engine/time/WallClock.h"

namespace mv {
namespace {

// A page is uploaded again with every new glyph, so it is only as large as the text at hand requires.
constexpr Size kPageSizes[] = {{512, 512}, {1024, 512}, {1024, 1024}, {2048, 1024}, {2048, 2048}};
constexpr int kShortLife = 1000;  // ms; a page that is full this soon was too small
constexpr int kMargin = 1;        // px of clear border, which lets an edge fade out when scaled
constexpr int kShelfStep = 8;     // px

}  // namespace

GlyphAtlas::Glyph GlyphAtlas::glyph(char32_t character, float pixelsPerEm) {
  const std::pair key{pixelsPerEm, character};
  if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
  if (!page_) startPage();
  const GlyphPicture picture = typeface().render(character, pixelsPerEm);
  const Glyph made{picture.bitmap.width() > 0 ? store(picture.bitmap) : Rect(),
                   picture.corner - Vec2(kMargin, kMargin)};
  return glyphs_[key] = made;
}

Rect GlyphAtlas::store(const Bitmap& ink) {
  const int width = ink.width() + 2 * kMargin;
  const int height = ink.height() + 2 * kMargin;
  if (!shelfFor(width, height)) startPage();
  Shelf* shelf = shelfFor(width, height);
  if (!shelf) return {};

  const int left = std::exchange(shelf->used, shelf->used + width);
  for (int row = 0; row < ink.height(); ++row) {
    std::copy_n(&ink.at(0, row), ink.width(), &page_->at(left + kMargin, shelf->top + kMargin + row));
  }
  texture_->markChanged();
  return {left, shelf->top, width, height};
}

GlyphAtlas::Shelf* GlyphAtlas::shelfFor(int width, int height) {
  const int rounded = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height == rounded && shelf.used + width <= page_->width()) return &shelf;
  }
  const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
  if (top + rounded > page_->height() || width > page_->width()) return nullptr;
  return &shelves_.emplace_back(Shelf{top, rounded});
}

void GlyphAtlas::startPage() {
  const std::int64_t now = wallClock().nowMillis();
  if (page_ && std::abs(now - pageStarted_) < kShortLife && pageSize_ + 1 < std::size(kPageSizes))
    ++pageSize_;
  pageStarted_ = now;
  page_ = std::make_shared<Bitmap>(kPageSizes[pageSize_].width, kPageSizes[pageSize_].height);
  texture_ = make<Texture>(page_);
  shelves_.clear();
  glyphs_.clear();
}

}  // namespace mv

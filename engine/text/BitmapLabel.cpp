/*
 * Fills font_ with a cell and an advance for each character, from a font description or from a
 * grid of cells. The constructors load it before they call setText(), which copies the glyphs it
 * finds into shown_ and sizes the node; draw() walks that copy. Without a picture font_ stays
 * empty, and so does shown_, so draw() does not reach the null texture_.
 */
#include "engine/text/BitmapLabel.h"

#include "engine/base/Json.h"
#include "engine/render/Canvas.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Utf8.h"

namespace mv {

BitmapLabel::BitmapLabel(std::string text, std::string_view font) {
  setAnchor({0.5f, 0.5f});
  loadFont(font);
  setText(std::move(text));
}

BitmapLabel::BitmapLabel(std::string text, std::string_view picture, Size cell, char first) {
  setAnchor({0.5f, 0.5f});
  loadCharacterMap(picture, cell, first);
  setText(std::move(text));
}

void BitmapLabel::loadFont(std::string_view font) {
  const Json description = Json::load(font);
  if (description) texture_ = textures().load(description["picture"].text());
  if (!texture_) return;
  const std::u32string characters = decodeUtf8(description["characters"].text());
  // The picture is one row of equal cells: 160 wide with 16 characters makes each 10 wide, and the
  // fourth starts at 30.
  const Size cell{texture_->size().width / characters.size(), texture_->size().height};
  for (std::size_t i = 0; i < characters.size(); ++i) {
    font_[characters[i]] = {{{i * cell.width, 0}, cell}, description["advance"].number(cell.width)};
  }
  // Each name here is a run of characters that share one advance, which replaces the common one.
  for (const auto& [narrow, advance] : description["narrow"].members()) {
    for (const char32_t character : decodeUtf8(narrow)) font_[character].advance = advance.number();
  }
}

void BitmapLabel::loadCharacterMap(std::string_view picture, Size cell, char32_t first) {
  texture_ = textures().load(picture);
  if (!texture_ || cell.width <= 0 || cell.height <= 0) return;
  // Only whole cells count: a picture 100 wide with cells of 30 has three to a row, and the fourth
  // character begins the next row.
  for (float top = 0; top + cell.height <= texture_->size().height; top += cell.height) {
    for (float left = 0; left + cell.width <= texture_->size().width; left += cell.width) {
      font_[first++] = {{{left, top}, cell}, cell.width};
    }
  }
}

void BitmapLabel::setText(std::string text) {
  text_ = std::move(text);
  shown_.clear();
  Size extent;
  for (const char32_t character : decodeUtf8(text_)) {
    const auto found = font_.find(character);
    if (found == font_.end()) continue;
    const Glyph& glyph = shown_.emplace_back(found->second);
    extent = {extent.width + glyph.advance, std::max(extent.height, glyph.cell.height)};
  }
  setSize(extent);
}

NodeContent BitmapLabel::content() const { return {texture_ ? texture_->path() : "", text_}; }

void BitmapLabel::draw(Canvas& canvas, const Placement& placement) const {
  float pen = 0;
  for (const auto& [cell, advance] : shown_) {
    // The cell is centred on its advance: one 10 wide with an advance of 6 starts 2 to the left of
    // the pen.
    canvas.drawPicture(*texture_, cell, {{pen + (advance - cell.width) / 2, 0}, cell.size()}, placement);
    pen += advance;
  }
}

}  // namespace mv

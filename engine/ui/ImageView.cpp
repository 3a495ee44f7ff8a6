/*
 * Draws a texture whole over the widget's box, or in nine slices once it has been stretched.
 * Drawing and picture() both ask shownTexture(), which a subclass may override, while the size
 * follows the texture that was set.
 */
#include "engine/ui/ImageView.h"

#include "engine/nodes/NineSlice.h"
#include "engine/render/Canvas.h"
#include "engine/render/TextureCache.h"

namespace mv {

ImageView::ImageView(std::string_view picture) {
  setPassesOpacity(true);
  setPicture(picture);
}

Texture* ImageView::load(std::string_view picture) {
  return picture.empty() ? nullptr : textures().load(picture);
}

void ImageView::setPicture(std::string_view picture) { setTexture(load(picture)); }

void ImageView::setTexture(Texture* texture) {
  texture_ = texture;
  if (!slices_) setSize(texture ? texture->size() : Size());
}

std::string ImageView::picture() const { return shownTexture() ? shownTexture()->path() : std::string(); }

const Texture* ImageView::shownTexture() const { return texture_; }

void ImageView::stretchTo(Size size, Slices slices) {
  // Margins of 0 count as stretched too: from here on setTexture leaves the size alone.
  slices_ = slices;
  setSize(size);
}

void ImageView::draw(Canvas& canvas, const Placement& placement) const {
  const Texture* texture = shownTexture();
  if (!texture) return;
  if (!slices_) return canvas.drawPicture(*texture, texture->wholeRect(), localBox(), placement);
  const auto [left, top, right, bottom] = *slices_;
  // What the margins leave over: a texture of 100 by 60 with margins of 20 has a centre of 60 by
  // 20.
  const Size centre{texture->size().width - left - right, texture->size().height - top - bottom};
  drawNineSlice(canvas, *texture, {{left, top}, centre}, size(), placement);
}

}  // namespace mv

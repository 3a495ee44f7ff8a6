#include "engine/ui/ImageView.h"

#include "engine/render/Canvas.h"
#include "engine/render/TextureCache.h"

namespace mv {
namespace {

// The ends of the three bands along one side. Margins that do not fit shrink together.
std::array<float, 4> cuts(float length, float first, float last) {
  const float fit = first + last > length ? length / (first + last) : 1;
  return {0, first * fit, length - last * fit, length};
}

}  // namespace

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
  slices_ = slices;
  setSize(size);
}

void ImageView::draw(Canvas& canvas, const Placement& placement) const {
  const Texture* texture = shownTexture();
  if (!texture) return;
  const auto [left, top, right, bottom] = slices_.value_or(Slices());
  const auto sourceX = cuts(texture->size().width, left, right);
  const auto sourceY = cuts(texture->size().height, top, bottom);
  const auto x = cuts(width(), left, right);
  const auto y = cuts(height(), top, bottom);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect target{x[column], height() - y[row + 1], x[column + 1] - x[column], y[row + 1] - y[row]};
      if (target.width <= 0 || target.height <= 0) continue;
      const Size extent{sourceX[column + 1] - sourceX[column], sourceY[row + 1] - sourceY[row]};
      canvas.drawPicture(*texture, {{sourceX[column], sourceY[row]}, extent}, target, placement);
    }
  }
}

}  // namespace mv

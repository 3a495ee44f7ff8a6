/*
 * Draws a picture as a grid of nine cells, in which the corners keep their size while the rest
 * stretches. `cut` finds the slices along one axis, `cell` joins a column and a row into a
 * rectangle, and `drawNineSlice` maps source cells onto target cells. The node only supplies its
 * texture, centre and size.
 */
#include "engine/nodes/NineSlice.h"

#include "engine/render/Canvas.h"
#include "engine/render/TextureCache.h"

namespace mv {
namespace {

// The edges of the three slices along one axis, in the picture and as shown.
struct Cuts {
  std::array<float, 4> source;
  std::array<float, 4> target;
};

Cuts cut(float start, float end, float length, float shownLength) {
  const float after = length - end;
  // Borders too long for the shown length shrink by one factor and leave the middle empty: two
  // borders of 10 in a length of 10 give 0.5, so the cuts fall at 0, 5, 5 and 10.
  const float squeeze = start + after > shownLength ? shownLength / (start + after) : 1;
  return {{0, start, end, length}, {0, start * squeeze, shownLength - after * squeeze, shownLength}};
}

Rect cell(const std::array<float, 4>& columns, const std::array<float, 4>& rows, int column, int row) {
  return {columns[column], rows[row], columns[column + 1] - columns[column], rows[row + 1] - rows[row]};
}

}  // namespace

void drawNineSlice(Canvas& canvas, const Texture& texture, const Rect& centre, Size size,
                   const Placement& placement) {
  if (size.width <= 0 || size.height <= 0) return;
  const Cuts across = cut(centre.x, centre.x + centre.width, texture.size().width, size.width);
  const Cuts down = cut(centre.y, centre.y + centre.height, texture.size().height, size.height);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      Rect target = cell(across.target, down.target, column, row);
      // Rows are counted from the top, but the target's y runs upwards: at height 60, a top row 10
      // high goes to y 50.
      target.y = size.height - target.top();
      canvas.drawPicture(texture, cell(across.source, down.source, column, row), target, placement);
    }
  }
}

NineSlice::NineSlice(std::string_view picture) : texture_(textures().load(picture)) {
  setAnchor({0.5f, 0.5f});
  if (texture_) setSize(texture_->size());
  centre_ = Rect::around(size().centre(), size() * (1.f / 3));
}

// The centre is worked out before the new size applies, so it stays in the picture's pixels.
NineSlice::NineSlice(std::string_view picture, Size size) : NineSlice(picture) { setSize(size); }

NodeContent NineSlice::content() const { return {texture_ ? texture_->path() : ""}; }

void NineSlice::draw(Canvas& canvas, const Placement& placement) const {
  if (texture_) drawNineSlice(canvas, *texture_, centre_, size(), placement);
}

}  // namespace mv

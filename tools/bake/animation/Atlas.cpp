#include "tools/bake/animation/Atlas.h"

#include <algorithm>
#include <functional>

#include "tools/bake/Text.h"

namespace mv::bake {
namespace {

constexpr double kLongestPiece = 1200;  // px
constexpr double kLongestSheet = 4096;  // px
constexpr double kSmallPiece = 300;     // px
constexpr double kOversampling = 1.5;   // keeps a small piece sharp when it turns or lies between pixels
constexpr double kLeastDensity = 0.05;  // px per unit
constexpr double kMargin = 4;           // units around the measured ink
constexpr double kFilterMargin = 60;    // the same, where a blur may reach further
constexpr int kBorder = 1;              // px, transparent, inside a piece's rectangle: its edges blend away
constexpr int kGap = 2;                 // px between rectangles

// Pixels per unit along one side.
double densityFor(double stretch, double side) {
  const double wanted = stretch * side < kSmallPiece ? stretch * kOversampling : stretch;
  return std::min(std::max(wanted, kLeastDensity), kLongestPiece / side);
}

Failure render(Piece& piece, Image& trimmed) {
  const Box ink = measureSvg(piece.markup);
  const double margin = contains(piece.markup, "filter") ? kFilterMargin : kMargin;
  const Point corner{ink.x - margin, ink.y - margin};
  const Point extent{ink.width + 2 * margin, ink.height + 2 * margin};
  const Point density{densityFor(piece.stretch.x, extent.x), densityFor(piece.stretch.y, extent.y)};
  Image whole(std::ceil(extent.x * density.x), std::ceil(extent.y * density.y));
  const Box view{corner.x, corner.y, whole.width() / density.x, whole.height() / density.y};
  if (Failure failure = whole.drawSvg(svgDocument(piece.markup, view))) return failure;

  const Box used = whole.inkBox();
  const Point cut{used.x - kBorder, used.y - kBorder};
  piece.rect = {0, 0, used.width + 2 * kBorder, used.height + 2 * kBorder};
  piece.toDrawing = Matrix::placing(corner, 0, {1 / density.x, 1 / density.y}) * Matrix::moving(cut);
  trimmed = Image(piece.rect.width, piece.rect.height);
  trimmed.draw(whole, -cut.x, -cut.y);
  return std::nullopt;
}

// Puts the rectangles on shelves, tallest first, and gives the extent of them all.
Point shelve(std::vector<Box*> rects) {
  std::ranges::stable_sort(rects, std::greater(), &Box::height);
  double area = 0;
  for (const Box* rect : rects) area += (rect->width + kGap) * (rect->height + kGap);
  const double shelfWidth = std::min(kLongestSheet, 1.3 * std::sqrt(area));
  Point next;
  Point extent{1, 1};
  for (Box* rect : rects) {
    if (next.x > 0 && next.x + rect->width > shelfWidth) next = {0, extent.y + kGap};
    rect->x = next.x;
    rect->y = next.y;
    extent = {std::max(extent.x, next.x + rect->width), std::max(extent.y, next.y + rect->height)};
    next.x += rect->width + kGap;
  }
  return extent;
}

}  // namespace

Failure packSheets(std::vector<Piece>& pieces, std::vector<Image>& sheets) {
  std::vector<Image> pictures(pieces.size(), Image(0, 0));
  std::vector<std::vector<Box*>> rects(sheets.size());
  for (size_t index = 0; index < pieces.size(); ++index) {
    Piece& piece = pieces[index];
    if (Failure failure = render(piece, pictures[index])) return failure;
    piece.sheet = index * sheets.size() / pieces.size();
    rects[piece.sheet].push_back(&piece.rect);
  }
  for (size_t sheet = 0; sheet < sheets.size(); ++sheet) {
    const Point extent = shelve(rects[sheet]);
    if (extent.y > kLongestSheet) return "the drawings need more \"sheets\"";
    sheets[sheet] = Image(extent.x, extent.y);
  }
  for (size_t index = 0; index < pieces.size(); ++index) {
    sheets[pieces[index].sheet].draw(pictures[index], pieces[index].rect.x, pieces[index].rect.y);
  }
  return std::nullopt;
}

}  // namespace mv::bake

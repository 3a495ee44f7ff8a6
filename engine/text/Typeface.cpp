/*
 * Measures and draws single characters through SDL_ttf. A request goes to the Latin face if that
 * has the character, otherwise to the Chinese one, which is opened when first needed. Advances and
 * kernings are measured at one large size, divided down to ems and cached, while pictures are
 * rendered anew at the size asked for. Both kinds of request share a face's current size, so each
 * sets it before using the font.
 */
#include "engine/text/Typeface.h"

#include <SDL_ttf.h>

#include <utility>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/Surface.h"

namespace mv {
namespace {

constexpr int kMeasuringSize = 1000;  // px to the em
// SDL_ttf takes whole points. At 9 dots to the inch, a point is an eighth of a pixel.
constexpr int kDotsPerInch = 9;
constexpr int kPointsPerPixel = 8;
constexpr float kChineseExtraWeight = 0.035f;  // ems; the font has no bold to stand beside the Latin one

bool isPrintableAscii(char32_t character) { return character > ' ' && character <= '~'; }

// Cuts a rendered glyph down to the box of its visible pixels. The pen's y counts down from the
// top of the bitmap, the corner's y counts up from the baseline. Ink that ends with row 29 gives a
// bottom of 30, and with the pen at 25 the corner's y is -5: the glyph reaches 5 px below the
// baseline.
GlyphPicture trimmed(const Bitmap& line, Vec2 pen) {
  // The box starts inside out, so that the first inked pixel sets all four sides. If there is
  // none, right stays 0.
  int left = line.width(), right = 0, top = line.height(), bottom = 0;
  for (int row = 0; row < line.height(); ++row) {
    for (int column = 0; column < line.width(); ++column) {
      if (line.at(column, row).a == 0) continue;
      left = std::min(left, column);
      right = std::max(right, column + 1);
      top = std::min(top, row);
      bottom = row + 1;
    }
  }
  if (right == 0) return {};
  Bitmap ink(right - left, bottom - top);
  for (int row = top; row < bottom; ++row)
    std::copy_n(&line.at(left, row), ink.width(), &ink.at(0, row - top));
  return {std::move(ink), {left - pen.x, pen.y - bottom}};
}

// Widens every stroke to the right and downwards, by a share of one pixel.
Bitmap smeared(const Bitmap& ink, float share) {
  const auto coverage = [&](int column, int row) {
    const bool inside = column >= 0 && row >= 0 && column < ink.width() && row < ink.height();
    return inside ? ink.at(column, row).a : 0;
  };
  Bitmap wider(ink.width() + 1, ink.height() + 1);
  for (int row = 0; row < wider.height(); ++row) {
    for (int column = 0; column < wider.width(); ++column) {
      const int own = coverage(column, row);
      const int most = std::max({own, coverage(column - 1, row), coverage(column, row - 1)});
      // Adds only what a stronger neighbour has over this pixel, so full pixels stay as they are.
      // An empty pixel beside a full one gets 127 at a share of 0.5.
      wider.at(column, row) = Pixel::of({kWhite, own + static_cast<int>((most - own) * share)});
    }
  }
  return wider;
}

GlyphPicture emboldened(GlyphPicture glyph, float pixels) {
  // A pass widens by one pixel at most: 1.4 px takes one whole pass and one of 0.4.
  for (float left = pixels; left > 0; --left) {
    glyph.bitmap = smeared(glyph.bitmap, std::min(left, 1.f));
    // Each pass adds a row at the bottom, so the lower corner moves down and the top stays in
    // place.
    --glyph.corner.y;
  }
  // The strokes grew to the right and down. Half of that is taken back, in whole pixels, so that
  // the picture stays on the pixel grid.
  const float recentring = std::round(pixels / 2);
  glyph.corner += {-recentring, recentring};
  return glyph;
}

}  // namespace

// One font file. A missing one is reported, and has no characters.
class Typeface::Face {
 public:
  explicit Face(const std::string& path) : font_(TTF_OpenFont(files().locate(path).c_str(), kMeasuringSize)) {
    if (font_) {
      // Hinting bends outlines to the pixel grid of one size, and widths measured at 1000 px would
      // then not hold at others.
      TTF_SetFontHinting(font_, TTF_HINTING_NONE);
    } else {
      reportProblem("missing font: " + path);
    }
  }
  ~Face() { TTF_CloseFont(font_); }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;

  bool has(char32_t character) const { return font_ && TTF_GlyphIsProvided32(font_, character); }

  float advance(char32_t character) {
    int pixels = 0;
    if (resize(kMeasuringSize))
      TTF_GlyphMetrics32(font_, character, nullptr, nullptr, nullptr, nullptr, &pixels);
    return static_cast<float>(pixels) / kMeasuringSize;
  }

  // Between bars, so that the overhang of the first and last character does not count.
  float shapedWidth(const std::string& text) {
    int pixels = 0;
    if (resize(kMeasuringSize)) TTF_SizeUTF8(font_, ("|" + text + "|").c_str(), &pixels, nullptr);
    return static_cast<float>(pixels) / kMeasuringSize;
  }

  GlyphPicture render(char32_t character, float pixelsPerEm) {
    int left = 0;
    int top = 0;
    if (!resize(pixelsPerEm) ||
        TTF_GlyphMetrics32(font_, character, &left, nullptr, nullptr, &top, nullptr)) {
      return {};
    }
    const Surface line(TTF_RenderGlyph32_Blended(font_, character, {255, 255, 255, 255}));
    // The pen lies further right in the bitmap when the glyph reaches left of it, and lower when
    // the glyph is taller than the font's ascent.
    return trimmed(toBitmap(line), {std::max(0, -left), std::max(top, TTF_FontAscent(font_))});
  }

 private:
  bool resize(float pixelsPerEm) {
    if (!font_) return false;
    // Rounds to an eighth of a pixel: 20.3 px gives 162.4, so 162 points, which is 20.25 px.
    const int points = static_cast<int>(std::lround(pixelsPerEm * kPointsPerPixel));
    if (std::exchange(points_, points) != points)
      TTF_SetFontSizeDPI(font_, points, kDotsPerInch, kDotsPerInch);
    return true;
  }

  TTF_Font* font_;
  int points_ = 0;
};

Typeface::Typeface() {
  TTF_Init();
  latin_ = std::make_unique<Face>("fonts/latin.ttf");
}

Typeface::~Typeface() {
  // The faces must close their fonts before TTF_Quit. Left to the members' own destruction, they
  // would do so after it.
  latin_.reset();
  chinese_.reset();
  TTF_Quit();
}

Typeface::Face& Typeface::faceFor(char32_t character) {
  if (latin_->has(character)) return *latin_;
  if (!chinese_) chinese_ = std::make_unique<Face>("fonts/chinese.ttc");
  return *chinese_;
}

float Typeface::advance(char32_t character) {
  const auto [entry, isNew] = advances_.try_emplace(character);
  if (isNew) entry->second = faceFor(character).advance(character);
  return entry->second;
}

// The font keeps its kerning where only shaping reads it, so a pair is measured against its halves.
float Typeface::kerning(char32_t left, char32_t right) {
  // Printable ASCII is the same in UTF-8, one byte each, which the casts below rely on.
  if (!isPrintableAscii(left) || !isPrintableAscii(right)) return 0;
  const auto [entry, isNew] = kernings_.try_emplace({left, right});
  if (isNew) {
    const std::string first(1, static_cast<char>(left));
    const std::string second(1, static_cast<char>(right));
    // The bars cancel out. If |AV| is 1.9 ems wide, || 0.6, and |A| and |V| 1.3 each, the kerning
    // is 1.9 + 0.6 - 1.3 - 1.3 = -0.1.
    entry->second = latin_->shapedWidth(first + second) + latin_->shapedWidth("") -
                    latin_->shapedWidth(first) - latin_->shapedWidth(second);
  }
  return entry->second;
}

GlyphPicture Typeface::render(char32_t character, float pixelsPerEm) {
  GlyphPicture glyph = faceFor(character).render(character, pixelsPerEm);
  return latin_->has(character) ? glyph : emboldened(std::move(glyph), kChineseExtraWeight * pixelsPerEm);
}

}  // namespace mv

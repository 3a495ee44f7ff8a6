/*
 * Lays text out in multiples of the font size, so that multiplying by shownFontSize_ gives the
 * label's units. A change of text, font size, box or width limit runs layOut() again, which
 * settles that size and the node's own; alignment and shadow matter only in drawing. draw() puts
 * the shadow down first and the text over it, both through drawLines(), where a Pen takes each
 * glyph from the shared atlas.
 */
#include "engine/text/Label.h"

#include "engine/render/Canvas.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Typeface.h"

namespace mv {
namespace {

constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestFontSize = 6;
constexpr float kSmallestEm = 4;  // px
// Text that is being scaled is rendered at a few sizes only, or an animation would flood the atlas.
constexpr float kSizesPerDoubling = 3;
constexpr float kUnscaledWithin = 0.001f;

// The share of the spare room that lies before the text.
template <class Alignment>
float leadingShare(Alignment alignment) {
  // Relies on the order of both enums: the values 0, 1 and 2 become 0, 0.5 and 1.
  return static_cast<float>(alignment) / 2;
}

// Draws characters at the size that they will have on the screen.
class Pen {
 public:
  Pen(Canvas& canvas, const Placement& placement, float fontSize) : canvas_(canvas), placement_(placement) {
    const Transform& toWorld = placement.toWorld;
    const float scale = std::max(toWorld.xAxis.length(), toWorld.yAxis.length());
    // Rounds the scale up to the next step, so glyphs are rather shrunk than enlarged: 1.5 gives
    // 1.75 steps, rounded to 2, which renders at about 1.59. The small reduction keeps a scale of
    // 1, or a hair above it, at step 0.
    const float steps = std::ceil(std::log2(scale * (1 - kUnscaledWithin)) * kSizesPerDoubling);
    const float wanted = fontSize * canvas.pixelsPerUnit() * std::exp2(steps / kSizesPerDoubling);
    pixelsPerEm_ = std::clamp(wanted, kSmallestEm, GlyphAtlas::kLargestEm);
    // Taken from the clamped size, so that text keeps its size on the screen even where the atlas
    // renders it smaller or larger than wanted.
    unitsPerPixel_ = fontSize / pixelsPerEm_;
    // Rounding to whole pixels is only for text that is neither scaled nor turned. The label's
    // offset and each baseline point are then both rounded, so their sum lies on a pixel too.
    snaps_ = toWorld.xAxis.distanceTo({1, 0}) + toWorld.yAxis.distanceTo({0, 1}) < kUnscaledWithin;
    if (snaps_) placement_.toWorld.offset = snapped(toWorld.offset);
  }

  void draw(char32_t character, Vec2 baseline) const {
    GlyphAtlas& atlas = *GlyphAtlas::getInstance();
    const auto [source, corner] = atlas.glyph(character, pixelsPerEm_);
    const Vec2 origin = (snaps_ ? snapped(baseline) : baseline) + corner * unitsPerPixel_;
    canvas_.drawPicture(atlas.texture(), source, {origin, source.size() * unitsPerPixel_}, placement_);
  }

 private:
  Vec2 snapped(Vec2 point) const {
    const Vec2 pixels = point * canvas_.pixelsPerUnit();
    return Vec2(std::round(pixels.x), std::round(pixels.y)) / canvas_.pixelsPerUnit();
  }

  Canvas& canvas_;
  Placement placement_;
  float pixelsPerEm_;
  float unitsPerPixel_;
  bool snaps_;
};

}  // namespace

Label::Label(std::string text, float fontSize)
    : text_(std::move(text)), fontSize_(fontSize), layout_(std::make_unique<TextLayout>()) {
  setAnchor({0.5f, 0.5f});
  layOut();
}

Label::Label(std::string text, float fontSize, Color color) : Label(std::move(text), fontSize) {
  setColor(color);
}

Label::~Label() = default;

void Label::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  layOut();
}

void Label::setFontSize(float fontSize) {
  fontSize_ = fontSize;
  layOut();
}

void Label::setFixedSize(Size size) {
  fixedSize_ = size;
  layOut();
}

void Label::shrinkToFit(float width) {
  widthLimit_ = width;
  layOut();
}

void Label::setAlignment(Align across, VerticalAlign up) {
  across_ = across;
  up_ = up;
}

void Label::setShadow(Tint tint, Vec2 offset) { shadow_ = {tint, offset}; }

int Label::lineCount() const { return static_cast<int>(layout_->lines.size()); }

void Label::layOut() {
  // Wraps afresh at each size, since a smaller font fits more on a line: 20, then 19, then 18.05.
  // The loop ends once the text fits or the size is at or just under kSmallestFontSize, so very
  // long text can still be taller than its box.
  for (shownFontSize_ = fontSize_;; shownFontSize_ *= kShrinkStep) {
    *layout_ = TextLayout::of(text_, fixedSize_.width / shownFontSize_);
    const bool tooTall = fixedSize_.height > 0 && layout_->height() * shownFontSize_ > fixedSize_.height;
    if (!tooTall || shownFontSize_ <= kSmallestFontSize) break;
  }
  if (widthLimit_ > 0 && layout_->width() * shownFontSize_ > widthLimit_) {
    // Scales the lines as they are, without wrapping again, and may go below kSmallestFontSize.
    // The next float below the quotient is used so that rounding does not carry the width over the
    // limit.
    shownFontSize_ = std::nextafter(widthLimit_ / layout_->width(), 0.f);
  }
  setSize({fixedSize_.width > 0 ? fixedSize_.width : layout_->width() * shownFontSize_,
           fixedSize_.height > 0 ? fixedSize_.height : layout_->height() * shownFontSize_});
}

void Label::draw(Canvas& canvas, const Placement& placement) const {
  if (shadow_ && shadow_->tint.opacity > 0) {
    // The shadow takes the label's opacity but not its colour, so both fade together.
    drawLines(canvas, {placement.toWorld * Transform::placing(shadow_->offset),
                       shadow_->tint * Tint{kWhite, placement.tint.opacity}});
  }
  drawLines(canvas, placement);
}

void Label::drawLines(Canvas& canvas, const Placement& placement) const {
  const float em = shownFontSize_;
  const Pen pen(canvas, placement, em);
  // Starts at the top edge of the text, with y growing upwards: text 60 high in a box of 100
  // starts at 100, 80 or 60 for top, centre or bottom.
  float baseline = height() - (height() - layout_->height() * em) * leadingShare(up_);
  // With this added once, taking off a whole line height below lands on the line's baseline
  // instead of its lower edge.
  baseline += Typeface::kBelowBaseline * em;
  for (const TextLayout::Line& line : layout_->lines) {
    baseline -= Typeface::kLineHeight * em;
    // A line wider than the box has negative spare room: centred, it sticks out equally on both
    // sides.
    const float left = (width() - line.width * em) * leadingShare(across_);
    for (const auto& [character, x] : line.letters) pen.draw(character, {left + x * em, baseline});
  }
}

}  // namespace mv

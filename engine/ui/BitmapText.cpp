/*
 * Passes its text to a bitmap label and takes on that label's size. The label is not a child, so
 * draw() visits it.
 */
#include "engine/ui/BitmapText.h"

#include "engine/text/BitmapLabel.h"

namespace mv {

BitmapText::BitmapText(std::string_view font) {
  setPassesOpacity(true);
  if (font.empty()) return;
  line_ = make<BitmapLabel>("", font);
  line_->setAnchor({});
}

void BitmapText::setText(std::string text) {
  text_ = std::move(text);
  if (!line_) return;
  line_->setText(text_);
  setSize(line_->size());
}

void BitmapText::draw(Canvas& canvas, const Placement& placement) const {
  if (line_) line_->visit(canvas, placement);
}

}  // namespace mv

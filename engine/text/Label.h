// UTF-8 text in the game's font, anchored at its centre and as large as its text. It is white until
// `setColor`, crisp at any window size and scale, and cheap to change every step.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/text/Alignment.h"

namespace mv {

struct TextLayout;

class Label : public Node {
 public:
  Label(std::string text, float fontSize);
  Label(std::string text, float fontSize, Color color);
  ~Label() override;

  const std::string& text() const { return text_; }
  void setText(std::string text);
  float fontSize() const { return fontSize_; }
  void setFontSize(float fontSize);

  // Fixes the content size and wraps the lines to its width. A side of 0 follows the text. Text that is
  // too long for a fixed height is set smaller, never cut.
  void setFixedSize(Size size);
  // Sets the text smaller whenever it would be wider than this. 0 is no limit.
  void shrinkToFit(float width);
  void setAlignment(Align across, VerticalAlign up = VerticalAlign::Top);  // at first left and top
  void setShadow(Tint tint, Vec2 offset = {2, -2});

  int lineCount() const;
  float shownFontSize() const { return shownFontSize_; }  // after any shrinking

  NodeContent content() const override { return {.text = text_}; }

 protected:
  void draw(Canvas& canvas, const Placement& placement) const override;

 private:
  struct Shadow {
    Tint tint;
    Vec2 offset;
  };

  void layOut();
  void drawLines(Canvas& canvas, const Placement& placement) const;

  std::string text_;
  float fontSize_;
  float shownFontSize_ = 0;
  Size fixedSize_;
  float widthLimit_ = 0;
  Align across_ = Align::Left;
  VerticalAlign up_ = VerticalAlign::Top;
  std::optional<Shadow> shadow_;
  std::unique_ptr<TextLayout> layout_;
};

}  // namespace mv

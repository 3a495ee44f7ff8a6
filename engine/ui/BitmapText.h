// A line in a bitmap font. Without a font it shows nothing, and marks the place for a label in a layout.
#pragma once

#include "engine/ui/Widget.h"

namespace mv {

class BitmapLabel;

class BitmapText : public Widget {
 public:
  explicit BitmapText(std::string_view font = {});

  const std::string& text() const { return text_; }
  void setText(std::string text);

  // The width that a label in this place has to keep within; 0 is no limit.
  float room() const { return room_; }
  void setRoom(float width) { room_ = width; }

  NodeContent content() const override { return {.text = text_}; }

 private:
  void draw(Canvas& canvas, const Placement& placement) const override;

  Ref<BitmapLabel> line_;
  std::string text_;
  float room_ = 0;
};

}  // namespace mv

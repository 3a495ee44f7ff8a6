// One line of text whose characters are cells of a picture, anchored at its centre.
// A character that the font lacks is left out.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace mv {

class Texture;

class BitmapLabel : public Node {
 public:
  // In a baked bitmap font (docs/content.md).
  BitmapLabel(std::string text, std::string_view font);
  // In a character map: a picture of equal cells, row by row, for `first` and the characters after it.
  BitmapLabel(std::string text, std::string_view picture, Size cell, char first);

  const std::string& text() const { return text_; }
  void setText(std::string text);

  NodeContent content() const override;

 protected:
  void draw(Canvas& canvas, const Placement& placement) const override;

 private:
  struct Glyph {
    Rect cell;
    float advance;
  };

  void loadFont(std::string_view font);
  void loadCharacterMap(std::string_view picture, Size cell, char32_t first);

  std::string text_;
  Ref<Texture> texture_;
  std::map<char32_t, Glyph> font_;
  std::vector<Glyph> shown_;
};

}  // namespace mv

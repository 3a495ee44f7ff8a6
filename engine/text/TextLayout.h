// Text broken into lines and measured, in ems.
#pragma once

#include <string_view>
#include <vector>

namespace mv {

struct TextLayout {
  struct Letter {
    char32_t character;
    float x;
  };
  struct Line {
    std::vector<Letter> letters;
    float width = 0;
  };

  // Breaks at newlines and, given a width, between words and between Chinese characters. A word that is
  // wider than a line is broken anywhere.
  static TextLayout of(std::string_view text, float wrapWidth = 0);

  float width() const;
  float height() const;

  std::vector<Line> lines;
};

}  // namespace mv

// Text as a layout holds it: a label, often wrapped to a fixed size, whose wording the code sets.
#pragma once

#include "engine/text/Label.h"

namespace mv {

class Text : public Label {
 public:
  static constexpr float kUsualFontSize = 32;

  explicit Text(std::string text = {}, float fontSize = kUsualFontSize) : Label(std::move(text), fontSize) {}
};

}  // namespace mv

#include "engine/ui/BitmapText.h"

namespace mv {

BitmapText::BitmapText(std::string_view) { setPassesOpacity(true); }

void BitmapText::setText(std::string text) { text_ = std::move(text); }

}  // namespace mv

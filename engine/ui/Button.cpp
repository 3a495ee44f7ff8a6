/*
 * Picks the picture from the button's state whenever one is asked for, so a change of state needs
 * no call here. The size follows the normal picture alone.
 */
#include "engine/ui/Button.h"

#include "engine/render/Texture.h"

namespace mv {

Button::Button(std::string_view normal, std::string_view pressed, std::string_view disabled) {
  setPictures(normal, pressed, disabled);
  setTouchEnabled(true);
}

void Button::setPictures(std::string_view normal, std::string_view pressed, std::string_view disabled) {
  setPicture(normal);
  whenPressed_ = load(pressed);
  whenDisabled_ = load(disabled);
}

const Texture* Button::shownTexture() const {
  // Disabled goes before pressed. A state without a picture falls through to the next.
  if (!enabled() && whenDisabled_) return whenDisabled_;
  if (pressed() && whenPressed_) return whenPressed_;
  return ImageView::shownTexture();
}

}  // namespace mv

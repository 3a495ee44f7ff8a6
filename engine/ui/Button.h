// A touch-enabled picture. Pressed or disabled it shows another, if it has one for that.
#pragma once

#include "engine/ui/ImageView.h"

namespace mv {

class Button : public ImageView {
 public:
  explicit Button(std::string_view normal = {}, std::string_view pressed = {},
                  std::string_view disabled = {});

  void setPictures(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});

 private:
  const Texture* shownTexture() const override;

  Ref<Texture> whenPressed_;
  Ref<Texture> whenDisabled_;
};

}  // namespace mv

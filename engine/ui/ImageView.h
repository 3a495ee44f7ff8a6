// A widget that shows a picture, and passes its opacity to its children. It has the picture's size until
// it is stretched.
#pragma once

#include "engine/ui/Widget.h"

namespace mv {

class Texture;

// The margins of a picture that keep their thickness when it is stretched.
struct Slices {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

class ImageView : public Widget {
 public:
  explicit ImageView(std::string_view picture = {});

  // An empty path shows nothing.
  void setPicture(std::string_view picture);
  void setTexture(Texture* texture);
  std::string picture() const;
  // From now on it keeps this size, whatever its picture.
  void stretchTo(Size size, Slices slices = {});

  NodeContent content() const override { return {.picture = picture()}; }

 protected:
  static Texture* load(std::string_view picture);
  virtual const Texture* shownTexture() const;
  void draw(Canvas& canvas, const Placement& placement) const override;

 private:
  Ref<Texture> texture_;
  std::optional<Slices> slices_;
};

}  // namespace mv

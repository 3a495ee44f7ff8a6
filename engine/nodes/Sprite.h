// A node that shows a picture, or a rectangle of one, anchored at its centre.
//
// The rectangle sets the content size. Setting the size afterwards moves the anchor and the box but does
// not stretch the picture, which stays at the lower left.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace mv {

class Texture;

class Sprite : public Node {
 public:
  Sprite();  // shows nothing
  explicit Sprite(std::string_view picture);
  Sprite(std::string_view picture, const Rect& textureRect);

  // These show the whole new picture and take its size; the tint, anchor and flips stay.
  void setPicture(std::string_view picture);
  void setTexture(Texture* texture);
  Texture* texture() const { return texture_; }
  std::string picture() const;

  // In the picture's pixels from its top left. Without a picture, it is filled with the sprite's colour.
  Rect textureRect() const { return textureRect_; }
  void setTextureRect(const Rect& rect);

  // Flips mirror the picture alone, not the anchor or the children.
  bool flippedX() const { return flippedX_; }
  bool flippedY() const { return flippedY_; }
  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }

  NodeContent content() const override { return {.picture = picture()}; }

 protected:
  void draw(Canvas& canvas, const Placement& placement) const override;

 private:
  Ref<Texture> texture_;
  Rect textureRect_;
  bool flippedX_ = false;
  bool flippedY_ = false;
};

}  // namespace mv

/*
 * Keeps a texture and the rectangle of it to show, and draws that rectangle at the node's origin.
 * Changes of picture run through `setTexture`, which resets the rectangle, and `setTextureRect`
 * then sets the content size.
 */
#include "engine/nodes/Sprite.h"

#include "engine/render/Canvas.h"
#include "engine/render/TextureCache.h"

namespace mv {

Sprite::Sprite() { setAnchor({0.5f, 0.5f}); }

Sprite::Sprite(std::string_view picture) : Sprite() { setPicture(picture); }

Sprite::Sprite(std::string_view picture, const Rect& textureRect) : Sprite(picture) {
  // Without a texture the rectangle is dropped, and the sprite keeps the empty one from
  // `setTexture`.
  if (texture_) setTextureRect(textureRect);
}

void Sprite::setPicture(std::string_view picture) { setTexture(textures().load(picture)); }

void Sprite::setTexture(Texture* texture) {
  texture_ = texture;
  setTextureRect(texture ? texture->wholeRect() : Rect());
}

std::string Sprite::picture() const { return texture_ ? texture_->path() : std::string(); }

void Sprite::setTextureRect(const Rect& rect) {
  textureRect_ = rect;
  setSize(rect.size());
}

void Sprite::draw(Canvas& canvas, const Placement& placement) const {
  const auto [width, height] = textureRect_.size();
  // A flip starts at the far edge and runs backwards, so the same area is covered: a width of 40
  // becomes x 40 and width -40.
  const Rect target{flippedX_ ? width : 0, flippedY_ ? height : 0, flippedX_ ? -width : width,
                    flippedY_ ? -height : height};
  if (texture_) {
    canvas.drawPicture(*texture_, textureRect_, target, placement);
  } else {
    canvas.fillRect(target, placement);
  }
}

}  // namespace mv

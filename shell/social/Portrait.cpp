/*
 * Puts a picture on a sprite at once if it can, and otherwise shows the default face while a timer
 * on the sprite waits for the file.
 */
#include "shell/social/Portrait.h"

#include <cmath>

#include "engine/render/OutsidePicture.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Stage.h"

namespace mv {
namespace {

constexpr char kDefaultPortrait[] = "theme/fb/face_touxiang.png";
constexpr char kAwaitedPortrait[] = "awaited portrait";

void fit(Sprite& sprite, Texture* picture, float side) {
  sprite.setTexture(picture ? picture : textures().load(kDefaultPortrait));
  // The width sets the scale: a picture 164 wide on a side of 82 gets 0.5. A width of 0 is left
  // alone, as it cannot be divided by.
  if (sprite.width() > 0) sprite.setScale(side / sprite.width());
}

}  // namespace

void showPortrait(Sprite& sprite, const std::string& path, float side) {
  // Ends the wait of an earlier call on this sprite, whose picture would otherwise replace the new
  // one when it came.
  sprite.stopTimer(kAwaitedPortrait);
  if (!path.starts_with('/')) return fit(sprite, path.empty() ? nullptr : textures().load(path), side);

  // Kept at no more pixels than the square takes on this screen.
  const float pixels = std::ceil(side * Viewport(stage().designSize(), stage().frameSize()).pixelsPerUnit());
  const Ref<OutsidePicture> picture = textures().loadOutside(path, {pixels, pixels});
  if (picture->ready()) return fit(sprite, picture->texture(), side);
  fit(sprite, nullptr, side);
  // The timer holds its own reference to the picture, which keeps it alive after this function
  // returns.
  sprite.every(0, kAwaitedPortrait, [&sprite, picture, side](float) {
    if (!picture->ready()) return;
    fit(sprite, picture->texture(), side);
    sprite.stopTimer(kAwaitedPortrait);
  });
}

}  // namespace mv

#include "shell/social/Portrait.h"

#include <cmath>

#include "engine/base/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Stage.h"

namespace mv {
namespace {

constexpr float kPortraitWidth = 82;
constexpr char kDefaultPortrait[] = "theme/fb/face_touxiang.png";

}  // namespace

void showPortrait(Sprite& sprite, const std::string& path) {
  Texture* own = !path.empty() && files().exists(path) ? loadPortrait(path, kPortraitWidth) : nullptr;
  sprite.setTexture(own ? own : textures().load(kDefaultPortrait));
  if (sprite.width() > 0) sprite.setScale(kPortraitWidth / sprite.width());
}

Texture* loadPortrait(const std::string& path, float width) {
  const float pixels = std::ceil(width * Viewport(stage().designSize(), stage().frameSize()).pixelsPerUnit());
  return textures().load(path, {pixels, pixels});
}

}  // namespace mv

#include "shell/social/Portrait.h"

#include "engine/base/Files.h"
#include "engine/render/TextureCache.h"

namespace mv {
namespace {

constexpr float kPortraitWidth = 82;
constexpr char kDefaultPortrait[] = "theme/fb/face_touxiang.png";

}  // namespace

void showPortrait(Sprite& sprite, const std::string& path) {
  Texture* own = !path.empty() && files().exists(path) ? textures().load(path) : nullptr;
  sprite.setTexture(own ? own : textures().load(kDefaultPortrait));
  if (sprite.width() > 0) sprite.setScale(kPortraitWidth / sprite.width());
}

}  // namespace mv

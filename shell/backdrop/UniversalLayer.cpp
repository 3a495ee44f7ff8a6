#include "shell/backdrop/UniversalLayer.h"

#include "core/data/Look.h"
#include "engine/base/Random.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Stage.h"

namespace mv {
namespace {

constexpr int kBorderPieces = 30;
constexpr float kTopOverhang = 80;  // px of the upper border that lie above the window
constexpr float kShakeMargin = 20;  // px beyond the window, so that a game that shakes shows no bare edge

// The shorter the screen, the less of the lower border shows.
float lowerBorderY() {
  switch (static_cast<int>(windowHeight())) {
    case 1136: return 0;
    case 1024: return -112;
    case 960: return -178;
    default: return 80;
  }
}

}  // namespace

void UniversalLayer::initWithUniversalLayer() {
  reseed48FromClock();
  const Size covered{windowWidth() + 2 * kShakeMargin, windowHeight() + 2 * kShakeMargin};
  addChildAt(make<ColorLayer>(currentTheme().flatColor, 255, covered), {-kShakeMargin, -kShakeMargin});
  infoBgTextrue();
}

void UniversalLayer::infoBgTextrue() {
  const std::string picture = themed("image/universal/theme_%s/universal_Huawen.png");
  for (const bool upper : {false, true}) {
    for (int i = 0; i < kBorderPieces; ++i) {
      Sprite* piece = addChild(make<Sprite>(picture));
      piece->setFlippedY(upper);
      piece->setAnchor({0, upper ? 1 : 0});
      piece->setPosition(
          {i * piece->width() - kShakeMargin, upper ? windowHeight() + kTopOverhang : lowerBorderY()});
    }
  }
}

}  // namespace mv

/*
 * Builds one room out of tiles, bays, a sun and clouds, all placed once by the constructor.
 * Everything is laid out from the surface at height 0, with the tiles just below it. Both looks of
 * the room exist side by side, and setLit only switches what is visible: the shade carries the
 * house fronts, while decor_ holds the sun and the clouds.
 */
#include "games/action/floor_runner/Floor.h"

#include <cmath>

#include "engine/nodes/ColorLayer.h"
#include "engine/render/TextureCache.h"
#include "shell/play/Kit.h"

namespace mv::floor_runner {
namespace {

constexpr float kRoomHeight = 200;
constexpr Color kShadeColor{30, 33, 56};
constexpr int kShadeOpacity = 230;
constexpr float kBayWidth = 192;
constexpr int kFronts = 4;  // pictures to choose from

enum Z { kViewZ = -1, kCloudZ = 1, kTileZ = 3, kShadeZ };

float floorBase() { return windowHeight() * byScreen(0.025f, 0.12f, 0.1f); }

int ofWidth(double fraction) { return static_cast<int>(windowWidth() * fraction); }

}  // namespace

Floor::Floor(int index) {
  const std::string tile = themed("image/Floors/theme_%s/1.png");
  const std::string wall = themed("image/Floors/theme_%s/3.png");
  const Size tileSize = pictureSize(tile);
  // One more than the whole tiles that fit, so that the row reaches the right edge: 300 px tiles
  // in 1000 px give 4. The minimum of 1 px avoids a division by zero for a picture without width.
  const int count = static_cast<int>(windowWidth() / std::max(tileSize.width, 1.f) + 1);
  setSize({windowWidth(), kRoomHeight});
  setY(floorBase() + index * (kRoomHeight + tileSize.height));

  addRow(tile, count, -tileSize.height);
  if (index == 0) addRow(wall, count, -tileSize.height - pictureSize(wall).height);
  if (index == kCount - 1) {
    addRow(tile, count, kRoomHeight);
    addRow(wall, count, kRoomHeight + tileSize.height);
  }
  // Must exist before addBays, which hangs the fronts on it.
  shade_ = addChildAt(make<ColorLayer>(kShadeColor, kShadeOpacity, Size(width(), height() + tileSize.height)),
                      {0, -tileSize.height}, kShadeZ);
  addBays(index);
  addSun();
  if (currentTheme().floorClouds) addClouds();
}

void Floor::setLit(bool lit) {
  shade_->setVisible(!lit);
  for (Node* node : decor_) node->setVisible(lit);
}

void Floor::addRow(const std::string& picture, int count, float bottom) {
  for (int i = 0; i < count; ++i) {
    Sprite* piece = makeSprite(picture, {0, 0});
    addChildAt(piece, {i * piece->width(), bottom}, kTileZ);
  }
}

// Each bay has a view for when the room is lit and a front for when it is not. They are centred in the
// window.
void Floor::addBays(int index) {
  const int count = static_cast<int>(std::ceil(width() / kBayWidth));
  // A width of 1000 px needs 6 bays, 1152 px in all, so the first starts at -76.
  const float left = (width() - count * kBayWidth) / 2;
  for (int i = 0; i < count; ++i) {
    const float x = left + i * kBayWidth;
    addChildAt(makeSprite(themed("image/Floors/theme_%s/view.png"), {0, 0}), {x, 0}, kViewZ);
    // Odd rooms count the fronts backwards. With 6 bays, room 0 shows 1, 2, 3, 4, 1, 2 and room 1
    // shows 4, 3, 2, 1, 4, 3.
    const int front = (index % 2 == 0 ? i + index : count - i + index) % kFronts + 1;
    shade_->addChildAt(makeSprite(themed("image/Floors/theme_%s/") + format("front_%d.png", front), {0, 0}),
                       {x, 0});
  }
}

void Floor::addSun() {
  const int across =
      randomInt(0, 1) == 1 ? randomInt(ofWidth(0.1), ofWidth(0.2)) : randomInt(ofWidth(0.7), ofWidth(0.8));
  decor_.push_back(addChildAt(effects().createSun(), {across, 160}));
  decor_.back()->setScale(0.5f);
}

void Floor::addClouds() {
  const int count = randomInt(4, 6);
  for (int i = 0; i < count; ++i) {
    Sprite* cloud = make<Sprite>(format("image/universal/universal_Cloud_%d.png", randomInt(1, 5)));
    cloud->setScale(randomInt(35, 50) / 100.f);
    // Drawn anew for each cloud, so the gaps are uneven and clouds may overlap: in 1000 px the
    // first can stand at 150 and the second at 10 + 140.
    const int margin = randomInt(10, ofWidth(0.15));
    decor_.push_back(addChildAt(cloud, {margin + i * randomInt(140, 170), randomInt(110, 180)}, kCloudZ));
  }
}

}  // namespace mv::floor_runner

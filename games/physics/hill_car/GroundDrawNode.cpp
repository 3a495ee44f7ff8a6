#include "games/physics/hill_car/GroundDrawNode.h"

#include "core/data/Look.h"
#include "engine/render/TextureCache.h"

namespace mv::hill_car {
namespace {

constexpr float kTurfTile = 32;  // px, both along the road and down from it

// The pixel's channels count in 256ths.
Color earthColorOf(Color pixel) {
  const auto scaled = [](int channel) { return (channel * 255 + 128) / 256; };
  return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b)};
}

}  // namespace

GroundDrawNode::GroundDrawNode()
    : earthNode_(addChild(make<DrawNode>())),
      groundNode_(addChild(make<DrawNode>())),
      earthColor_(earthColorOf(firstPixelOf(themed("image/DriveCar/theme_%s/earthColor.png")))) {
  Texture* turf = textures().load(themed("image/DriveCar/theme_%s/Car_Land.png"));
  if (turf) turf->setTiles(true);
  groundNode_->setTexture(turf);
}

void GroundDrawNode::DrawRange1(std::span<const Vec2> keyPoints) {
  earthNode_->clear();
  groundNode_->clear();
  for (std::size_t i = 1; i < keyPoints.size(); ++i) {
    const Vec2 from = keyPoints[i - 1];
    const Vec2 to = keyPoints[i];
    earthNode_->addPolygon(std::array{from, to, Vec2(to.x, 0), Vec2(from.x, 0)}, {earthColor_});
    addTurf(from, to);
  }
}

void GroundDrawNode::addTurf(Vec2 from, Vec2 to) {
  const Vec2 down{0, -kTurfTile};
  const float tiles = from.distanceTo(to) / kTurfTile;
  const float lean = std::sin((to - from).angle());  // keeps the pattern square to the slope
  const Vertex corners[] = {
      {from, {0, 0}}, {to, {tiles, 0}}, {to + down, {tiles - lean, 1}}, {from + down, {-lean, 1}}};
  groundNode_->addPolygon(corners);
}

}  // namespace mv::hill_car

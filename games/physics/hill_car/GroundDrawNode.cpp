#include "games/physics/hill_car/GroundDrawNode.h"

#include "core/data/Look.h"
#include "engine/render/TextureCache.h"

namespace mv::hill_car {
namespace {

constexpr float kTurfTile = 32;  // px, both along the road and down from it
constexpr Size kBuriedTile{512, 256};

// The pixel's channels count in 256ths.
Color earthColorOf(Color pixel) {
  const auto scaled = [](int channel) { return (channel * 255 + 128) / 256; };
  return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b)};
}

DrawNode* makeTiled(const char* themedPicture) {
  Texture* texture = textures().load(themed(themedPicture));
  if (texture) texture->setTiles(true);
  DrawNode* node = make<DrawNode>();
  node->setTexture(texture);
  return node;
}

}  // namespace

GroundDrawNode::GroundDrawNode()
    : earthNode_(addChild(make<DrawNode>())),
      buriedNode_(addChild(makeTiled("image/DriveCar/theme_%s/Car_Buried.png"))),
      groundNode_(addChild(makeTiled("image/DriveCar/theme_%s/Car_Land.png"))),
      earthColor_(earthColorOf(firstPixelOf(themed("image/DriveCar/theme_%s/earthColor.png")))) {}

void GroundDrawNode::DrawRange1(std::span<const Vec2> keyPoints) {
  for (DrawNode* node : {earthNode_, buriedNode_, groundNode_}) node->clear();
  for (std::size_t i = 1; i < keyPoints.size(); ++i) {
    addEarth(keyPoints[i - 1], keyPoints[i]);
    addTurf(keyPoints[i - 1], keyPoints[i]);
  }
}

void GroundDrawNode::addEarth(Vec2 from, Vec2 to) {
  const std::array outline{from, to, Vec2(to.x, 0), Vec2(from.x, 0)};
  earthNode_->addPolygon(outline, {earthColor_});

  // Counting from the nearest tile keeps the texture coordinates precise however far the car has come.
  const float tileStart = from.x - std::fmod(from.x, kBuriedTile.width);
  std::array<Vertex, 4> corners;
  std::ranges::transform(outline, corners.begin(), [tileStart](Vec2 point) {
    return Vertex{point, {(point.x - tileStart) / kBuriedTile.width, -point.y / kBuriedTile.height}};
  });
  buriedNode_->addPolygon(corners);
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

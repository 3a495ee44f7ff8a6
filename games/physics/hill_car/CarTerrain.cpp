/*
 * Keeps up the stretch of road around the screen: an update moves the window of hill points,
 * rebuilds the ground body, redraws the bands, then takes and places items and burns fuel. The
 * window follows the layer offset that Car sets after the physics step. Positions are in course
 * pixels and become metres only for Box2D. Update() destroys and creates bodies, so it has to run
 * outside the world's step.
 */
#include "games/physics/hill_car/CarTerrain.h"

#include "engine/render/TextureCache.h"
#include "games/physics/hill_car/Car.h"
#include "games/physics/hill_car/GroundDrawNode.h"
#include "games/physics/hill_car/Metres.h"
#include "shell/play/Kit.h"

namespace mv::hill_car {
namespace {

constexpr float kGroundFriction = 10;
constexpr float kItemsAhead = 1000;   // px in front of the car
constexpr float kItemHeight = 80;     // px above the road
constexpr float kItemSpacing = 150;   // px
constexpr float kItemReach = 167;     // px from the chassis
constexpr int kLeastBatchGap = 1000;  // px
constexpr int kMostBatchGap = 1500;
constexpr float kFuelGap = 8000;  // px
constexpr float kWatermelonShare = 0.1f;
constexpr float kFuelInACan = 10;

constexpr float kGroundDepth = 32;  // px, and the length along the road of one turf tile
constexpr Size kBuriedTile{512, 256};

constexpr const char* kItemPictures[] = {"image/DriveCar/Car_Melon.png", "image/DriveCar/Car_Gas.png",
                                         "image/DriveCar/Car_Star.png"};

// The pixel's channels count in 256ths.
Color earthColorOf(Color pixel) {
  // Adding 128 rounds to the nearest: 255 becomes 254 and 128 stays 128.
  const auto scaled = [](int channel) { return (channel * 255 + 128) / 256; };
  return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b)};
}

GroundDrawNode* makeBand(Node& layer, const char* themedPicture) {
  Texture* texture = textures().load(themed(themedPicture));
  // The texture coordinates run outside 0 to 1, so the picture has to repeat.
  if (texture) texture->setTiles(true);
  GroundDrawNode* node = layer.addChild(make<GroundDrawNode>());
  node->setTexture(texture);
  return node;
}

}  // namespace

CarTerrain::CarTerrain(Node& layer, b2World& world, Car& car)
    : layer_(layer),
      world_(world),
      car_(car),
      hills_(windowSize()),
      earthColor_(earthColorOf(firstPixelOf(themed("image/DriveCar/theme_%s/earthColor.png")))),
      earthNode_(layer.addChild(make<DrawNode>())),
      buriedNode_(makeBand(layer, "image/DriveCar/theme_%s/Car_Buried.png")),
      groundNode_(makeBand(layer, "image/DriveCar/theme_%s/Car_Land.png")) {}

void CarTerrain::Update(float dt, Vec2 chassis) {
  resetHillVertices();
  DrawRange1();
  OnCoinCollidTest(chassis);
  OnCoinUpdate(chassis.x);
  // Comes after the item test, so a can reached in this step counts before the fuel is checked.
  if (car_.IsGamePlaying()) OnOilUpdate(dt);
}

void CarTerrain::resetHillVertices() {
  // This is the middle of the screen in course pixels: at a width of 960 and an offset of -1000 it
  // is 1480.
  hills_.advanceWindow(windowWidth() / 2 - offset_);
  resetBox2dBody();
}

// A new body in every step makes every contact begin anew. The crash test relies on that, and so does the
// brake, since a contact keeps the friction that it began with.
void CarTerrain::resetBox2dBody() {
  if (groundBody_) world_.DestroyBody(groundBody_);
  const b2BodyDef atOrigin;
  groundBody_ = world_.CreateBody(&atOrigin);
  const std::span<const Vec2> points = hills_.window();
  for (std::size_t i = 1; i < points.size(); ++i) {
    b2EdgeShape edge;
    edge.SetTwoSided(toMetres(points[i - 1]), toMetres(points[i]));
    groundBody_->CreateFixture(&edge, 0)->SetFriction(kGroundFriction);
  }
}

void CarTerrain::DrawRange1() {
  for (DrawNode* node :
       {earthNode_, static_cast<DrawNode*>(buriedNode_), static_cast<DrawNode*>(groundNode_)}) {
    node->clear();
  }
  const std::span<const Vec2> points = hills_.window();
  for (std::size_t i = 1; i < points.size(); ++i) {
    drawEarth(points[i - 1], points[i]);
    drawGround(points[i - 1], points[i]);
  }
}

void CarTerrain::drawEarth(Vec2 from, Vec2 to) {
  const std::array outline{from, to, Vec2(to.x, 0), Vec2(from.x, 0)};
  earthNode_->addPolygon(outline, {earthColor_});

  // Counting from the nearest tile keeps the texture coordinates precise however far the car has come.
  const float tileStart = from.x - std::fmod(from.x, kBuriedTile.width);
  // A point at x = 1300 in a stretch that starts there has its tile start at 1024 and lands at 276
  // / 512, about 0.54 of the picture. Shifting by whole tiles leaves a repeating picture where it
  // was.
  std::array<Vec2, 4> inTiles;
  std::ranges::transform(outline, inTiles.begin(), [tileStart](Vec2 point) {
    return Vec2((point.x - tileStart) / kBuriedTile.width, -point.y / kBuriedTile.height);
  });
  buriedNode_->drawPolygon(outline, inTiles, {kWhite}, 0, {kWhite});
}

// The band's lower edge leans against the slope, which keeps the pattern square to the road.
void CarTerrain::drawGround(Vec2 from, Vec2 to) {
  const Vec2 down{0, -kGroundDepth};
  const float tiles = from.distanceTo(to) / kGroundDepth;
  // A rise of 30 degrees gives 0.5: on a stretch 64 px long the top runs from 0 to 2 tiles and the
  // lower edge from -0.5 to 1.5.
  const float lean = std::sin((to - from).angle());
  const std::array corners{from, to, to + down, from + down};
  const std::array inTiles{Vec2(0, 0), Vec2(tiles, 0), Vec2(tiles - lean, 1), Vec2(-lean, 1)};
  groundNode_->drawPolygon(corners, inTiles, {kWhite}, 0, {kWhite});
}

void CarTerrain::OnCoinUpdate(float chassisX) {
  if (chassisX <= nextItemX_) return;
  // Fuel is looked at only when a batch is due, and the can takes that batch's place. At 5300 px
  // the first can goes to 6300, and the next one is due past 13000.
  if (chassisX > nextFuelX_) {
    AddOilItem(chassisX + kItemsAhead);
    nextFuelX_ += kFuelGap;
  } else {
    AddCoinsWithoutOil(chassisX + kItemsAhead);
  }
  nextItemX_ += randomInt(kLeastBatchGap, kMostBatchGap);
}

void CarTerrain::AddCoinsWithoutOil(float x) {
  const int count = randomInt(2, 6);
  for (int i = 0; i < count; ++i) {
    // Six items would span 750 px, less than the least gap of 1000, which keeps batches apart.
    AddCoin(x + i * kItemSpacing,
            randomReal(0, 1) < kWatermelonShare ? COINTYPE::Watermelon : COINTYPE::Star);
  }
}

void CarTerrain::AddCoin(float x, COINTYPE type) {
  const Vec2 position = hills_.GetTerrainPosByX(x) + Vec2(0, kItemHeight);
  // The pictures are indexed by the value of the enum, so kItemPictures has to keep the order of
  // COINTYPE.
  coins_.push_back({type, layer_.addChildAt(make<Sprite>(kItemPictures[static_cast<int>(type)]), position)});
}

// One item a step, the oldest first.
void CarTerrain::OnCoinCollidTest(Vec2 chassis) {
  const auto reached = std::ranges::find_if(
      coins_, [&](const Coin& coin) { return coin.sprite->position().distanceTo(chassis) < kItemReach; });
  if (reached == coins_.end()) return;
  // The reference points into coins_, so the item is erased only after DelCoin() is done with it.
  DelCoin(*reached);
  coins_.erase(reached);
}

void CarTerrain::DelCoin(const Coin& coin) {
  sounds().playEffect("music/Drive_Prop.mp3");
  switch (coin.type) {
    case COINTYPE::Watermelon: car_.takeWatermelon(coin.sprite->worldPosition()); break;
    case COINTYPE::Star: car_.scoreStar(coin.sprite->worldPosition()); break;
    case COINTYPE::Fuel:
      AddOil();
      car_.PlayAddOilEffect(coin.sprite->position());
      break;
  }
  coin.sprite->removeFromParent();
}

// With 25 seconds left a can adds only 5.
void CarTerrain::AddOil() { fuel_ = std::min(fuel_ + kFuelInACan, kFullTank); }

// Fuel is never taken away here: 4 becomes 15, and 22 stays 22.
void CarTerrain::fillToHalf() { fuel_ = std::max(fuel_, kFullTank / 2); }

void CarTerrain::OnOilUpdate(float dt) {
  // Fuel is counted in time, so a standing car burns it as fast as a moving one.
  fuel_ -= dt;
  fuel_ < 0 ? car_.GameOverOnNoOil() : car_.UpdateOilPercent(fuel_ / kFullTank);
}

}  // namespace mv::hill_car

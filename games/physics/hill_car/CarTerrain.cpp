#include "games/physics/hill_car/CarTerrain.h"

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

constexpr const char* kItemPictures[] = {"image/DriveCar/Car_Melon.png", "image/DriveCar/Car_Gas.png",
                                         "image/DriveCar/Car_Star.png"};

}  // namespace

CarTerrain::CarTerrain(Node& layer, b2World& world, Car& car)
    : layer_(layer),
      world_(world),
      car_(car),
      hills_(windowSize()),
      ground_(layer.addChild(make<GroundDrawNode>())) {}

void CarTerrain::Update(float dt, Vec2 chassis) {
  resetHillVertices();
  ground_->DrawRange1(hills_.window());
  OnCoinCollidTest(chassis);
  OnCoinUpdate(chassis.x);
  if (car_.IsGamePlaying()) OnOilUpdate(dt);
}

void CarTerrain::resetHillVertices() {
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

void CarTerrain::OnCoinUpdate(float chassisX) {
  if (chassisX <= nextItemX_) return;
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
    AddCoin(x + i * kItemSpacing,
            randomReal(0, 1) < kWatermelonShare ? COINTYPE::Watermelon : COINTYPE::Star);
  }
}

void CarTerrain::AddCoin(float x, COINTYPE type) {
  const Vec2 position = hills_.GetTerrainPosByX(x) + Vec2(0, kItemHeight);
  coins_.push_back({type, layer_.addChildAt(make<Sprite>(kItemPictures[static_cast<int>(type)]), position)});
}

// One item a step, the oldest first.
void CarTerrain::OnCoinCollidTest(Vec2 chassis) {
  const auto reached = std::ranges::find_if(
      coins_, [&](const Coin& coin) { return coin.sprite->position().distanceTo(chassis) < kItemReach; });
  if (reached == coins_.end()) return;
  DelCoin(*reached);
  coins_.erase(reached);
}

void CarTerrain::DelCoin(const Coin& coin) {
  sounds().playEffect("music/Drive_Prop.mp3");
  switch (coin.type) {
    case COINTYPE::Watermelon: car_.collectWatermelon(coin.sprite->worldPosition()); break;
    case COINTYPE::Star: car_.scoreStar(coin.sprite->worldPosition()); break;
    case COINTYPE::Fuel:
      AddOil();
      car_.PlayAddOilEffect(coin.sprite->position());
      break;
  }
  coin.sprite->removeFromParent();
}

void CarTerrain::AddOil() { fuel_ = std::min(fuel_ + kFuelInACan, kFullTank); }

void CarTerrain::fillToHalf() { fuel_ = std::max(fuel_, kFullTank / 2); }

void CarTerrain::OnOilUpdate(float dt) {
  fuel_ -= dt;
  fuel_ < 0 ? car_.GameOverOnNoOil() : car_.UpdateOilPercent(fuel_ / kFullTank);
}

}  // namespace mv::hill_car

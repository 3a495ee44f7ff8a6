// The course in play: its ground in the world and on the screen, the items along it, and the fuel.
#pragma once

#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Sprite.h"
#include "games/physics/hill_car/Hills.h"

class b2Body;
class b2World;

namespace mv::hill_car {

class Car;
class GroundDrawNode;

enum class COINTYPE { Watermelon, Fuel, Star };

struct Coin {
  COINTYPE type;
  Sprite* sprite;
};

class CarTerrain {
 public:
  // It draws on `layer`, which scrolls with the car.
  CarTerrain(Node& layer, b2World& world, Car& car);

  void SetOffset(float layerX) { offset_ = layerX; }
  void Update(float dt, Vec2 chassis);
  void fillToHalf();

 private:
  void resetHillVertices();
  void resetBox2dBody();
  void DrawRange1();
  void drawEarth(Vec2 from, Vec2 to);
  void drawGround(Vec2 from, Vec2 to);

  void OnCoinUpdate(float chassisX);
  void AddCoinsWithoutOil(float x);
  void AddOilItem(float x) { AddCoin(x, COINTYPE::Fuel); }
  void AddCoin(float x, COINTYPE type);
  void OnCoinCollidTest(Vec2 chassis);
  void DelCoin(const Coin& coin);

  void AddOil();
  void OnOilUpdate(float dt);

  static constexpr float kFullTank = 30;  // seconds of play

  Node& layer_;
  b2World& world_;
  Car& car_;
  Hills hills_;
  Color earthColor_;
  DrawNode* earthNode_;
  GroundDrawNode* buriedNode_;  // stones and fossils in the earth, which show the speed on a level stretch
  GroundDrawNode* groundNode_;  // the turf along the road
  b2Body* groundBody_ = nullptr;
  std::vector<Coin> coins_;
  float offset_ = 0;
  float nextItemX_ = 1000;  // px that the car must pass for the next batch
  float nextFuelX_ = 5000;  // and for that batch to be a can
  float fuel_ = kFullTank;
};

}  // namespace mv::hill_car

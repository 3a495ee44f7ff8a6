// The animated sky behind most games, in the current theme: colour, sun or moon, clouds, stars, hills,
// floor and weather. Everything in it moves by the step, not by the second.
//
//   addChild(CloudLayer::create());
//   addChild(CloudLayer::create({.floor = true, .hills = true}));
#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace mv {

// The defaults are the open sky that most games want. Weather and decoration show only what the theme has.
struct SkyOptions {
  bool sunOrMoon = true;
  bool floor = false;
  bool hills = false;
  bool hillsMove = false;
  bool weather = true;        // wind and snow
  bool skyDecoration = true;  // clouds and stars
  bool themeBackColour = true;
  float cloudScale = 1;
};

class CloudLayer : public Layer {
 public:
  static CloudLayer* create(const SkyOptions& options = {});
  static CloudLayer* createCloudLayer(bool sunOrMoon, bool floor, bool hills, bool hillsMove, bool weather,
                                      bool skyDecoration, bool themeBackColour, float cloudScale);
  explicit CloudLayer(const SkyOptions& options);

  // The heights between which new clouds drift. Set right after building, it holds for the first ones too.
  void setCloudBand(int low, int high);

 private:
  void initWithCloudLayer();
  void addFloor();
  void addHills(bool beyondEdge);
  void addWeather();
  void addSkyDecoration();
  void addFirstClouds();
  void addCloud();
  Node* hangCloud(int shape);
  float getCloudPos();

  void update(float dt) override;
  void moveClouds();
  void moveHills();
  void moveSun();
  void placeSun();

  SkyOptions options_;
  Node* sun_ = nullptr;
  float sunAngle_ = 140;  // degrees along its arc
  std::vector<Node*> clouds_;
  std::vector<Node*> hills_;
  std::vector<int> freeBands_;
  int bandLow_ = 300;
  int bandHigh_;
};

}  // namespace mv

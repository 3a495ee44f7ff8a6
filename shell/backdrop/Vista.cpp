#include "shell/backdrop/Vista.h"

#include <cmath>
#include <span>

#include "core/data/Look.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Stage.h"
#include "shell/backdrop/CloudLayer.h"

namespace mv {
namespace {

constexpr int kZInSky = 4;         // just behind the clouds
constexpr float kLandWidth = 768;  // px, as wide as the widest window

// The shares of the world's movement, across and up.
constexpr Vec2 kLandPace{0.12f, 0.07f};
constexpr Vec2 kSightPace{0.05f, 0.22f};

constexpr float kSightMargin = 240;   // px beyond the window, where a sight is wholly gone
constexpr float kSightPeriod = 2000;  // px of height after which the sights repeat

struct Sight {
  const char* picture;
  float across;  // window widths
  float y;
  float scale = 1;
  bool mirrored = false;
};

constexpr Sight kSights[] = {
    {"wonder", 0.68f, 660},          {"balloon", 0.14f, 720, 0.7f},  {"flock", 0.78f, 900},
    {"bank", 0.95f, 1180},           {"balloon", 0.24f, 1330},       {"flock", 0.3f, 1560, 0.8f, true},
    {"balloon", 0.86f, 1620, 0.55f}, {"bank", 0.05f, 1740, 1, true}, {"flock", 0.6f, 1950},
    {"balloon", 0.8f, 2200, 0.85f},  {"bank", 0.1f, 2330, 0.8f},
};

Sprite* makePiece(const std::string& name) {
  return make<Sprite>(themed("image/universal/theme_%s/vista_") + name + ".png");
}

float wrapped(float value, float least, float period) {
  return value - period * std::floor((value - least) / period);
}

}  // namespace

Vista* Vista::addWithSky(Node& game, int z) { return addTo(*game.addChild(CloudLayer::create(), z)); }

Vista* Vista::addTo(CloudLayer& sky, bool withSights) {
  return sky.addChild(make<Vista>(withSights), kZInSky);
}

Vista::Vista(bool withSights) {
  for (const Sight& sight : withSights ? std::span<const Sight>(kSights) : std::span<const Sight>()) {
    Sprite* sprite = addChild(makePiece(sight.picture));
    sprite->setScale(sight.scale);
    sprite->setFlippedX(sight.mirrored);
    sights_.push_back(sprite);
  }
  land_ = addChild(make<Node>());
  // One more on either side than the window needs, for a game that shakes.
  for (int i = -1; i <= 2; ++i) land_->addChildAt(makePiece("land"), {i * kLandWidth, 0})->setAnchor({0, 0});
  place({});
}

void Vista::follow(const Node& world) {
  world_ = &world;
  startUpdates();
}

void Vista::update(float) { place(world_->position()); }

void Vista::place(Vec2 travelled) {
  land_->setPosition({wrapped(travelled.x * kLandPace.x, -kLandWidth, kLandWidth),
                      std::min(travelled.y * kLandPace.y, 0.f)});
  for (std::size_t i = 0; i < sights_.size(); ++i) {
    const float x = kSights[i].across * windowWidth() + travelled.x * kSightPace.x;
    const float y = kSights[i].y + travelled.y * kSightPace.y;
    sights_[i]->setPosition({wrapped(x, -kSightMargin, windowWidth() + 2 * kSightMargin),
                             wrapped(y, -kSightMargin, kSightPeriod)});
  }
}

}  // namespace mv

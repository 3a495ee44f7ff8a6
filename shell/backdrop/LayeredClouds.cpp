/*
 * Keeps one child node for each depth, in the order of kFarToNear, so that a layer's index also
 * picks its speed, shapes and gap. The constructor builds the layers and gives each a first cloud;
 * scroll then moves them, adds a cloud after the newest and drops the oldest once it has left the
 * window. Within a layer the children stand in order of age, which both of these steps rely on.
 */
#include "shell/backdrop/LayeredClouds.h"

#include "core/data/Look.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Stage.h"
#include "shell/backdrop/CloudLayer.h"
#include "shell/backdrop/Vista.h"

namespace mv {

struct LayeredClouds::Depth {
  float speed;  // px/s
  int shapes[2];
  int leastGap;     // px from one cloud to the next
  bool alongEdges;  // big clouds keep out of the way of the play

  static const Depth kFarToNear[3];
};

const LayeredClouds::Depth LayeredClouds::Depth::kFarToNear[] = {
    {30, {5, 5}, 200, false},
    {80, {2, 4}, 200, false},
    {250, {1, 3}, 400, true},
};

namespace {

constexpr int kGapSpread = 100;      // px
constexpr int kFirstEdgeBand = 100;  // px
constexpr int kEdgeBand = 130;       // px

bool coinToss() { return randomInt(1, 2) == 1; }

// With a band of 130 in a window 768 wide, x falls in 0 to 130 or in 638 to 768.
int randomX(bool alongEdges, int band) {
  const int width = static_cast<int>(windowWidth());
  if (!alongEdges) return randomInt(0, width);
  return coinToss() ? randomInt(0, band) : randomInt(width - band, width);
}

int randomFirstY() {
  return randomInt(static_cast<int>(windowHeight() * 0.75f), static_cast<int>(windowHeight() * 0.8f));
}

Node* newestOf(const Node& layer) {
  return layer.childCount() > 0 ? layer.childAt(layer.childCount() - 1) : nullptr;
}

}  // namespace

LayeredClouds* LayeredClouds::addWithSky(Node& game, const LayeredCloudOptions& options) {
  const SkyOptions bare{.sunOrMoon = options.keepSun, .weather = false, .skyDecoration = false};
  // A theme without layered clouds gets the default sky, sun included, whatever `keepSun` says.
  CloudLayer* sky = game.addChild(CloudLayer::create(currentTheme().layeredClouds ? bare : SkyOptions{}));
  if (options.vista) Vista::addTo(*sky);
  return game.addChild(make<LayeredClouds>(options));
}

LayeredClouds::LayeredClouds(const LayeredCloudOptions& options) : options_(options) {
  if (!currentTheme().layeredClouds) return;
  for (size_t i = 0; i < std::size(Depth::kFarToNear); ++i) addChild(make<Node>());
  addFarClouds();
  addMidClouds();
  addNearClouds();
}

void LayeredClouds::scroll(float dt) {
  const bool rising = options_.rising;
  for (int i = 0; i < childCount(); ++i) {
    Node& layer = *childAt(i);
    const Depth& depth = Depth::kFarToNear[i];
    layer.shift({0, (rising ? 1 : -1) * depth.speed * dt});

    // There is a newest cloud here: the constructor adds the first, and a lone cloud that has left
    // the window gets a successor before it is removed.
    const Rect newest = newestOf(layer)->worldBox();
    if (rising ? newest.bottom() > 0 : newest.bottom() < windowHeight()) addCloudAt(i);
    const Rect oldest = layer.childAt(0)->worldBox();
    if (rising ? oldest.bottom() > windowHeight() : oldest.top() < 0) layer.childAt(0)->removeFromParent();
  }
}

void LayeredClouds::addCloudAt(int layer) {
  if (layer < childCount()) addCloud(*childAt(layer), Depth::kFarToNear[layer]);
}

void LayeredClouds::addCloud(Node& layer, const Depth& depth) const {
  const Node* last = newestOf(layer);
  const int shape = depth.shapes[randomInt(0, 1)];
  const int x = randomX(depth.alongEdges, last ? kEdgeBand : kFirstEdgeBand);
  const int gap = randomInt(depth.leastGap, depth.leastGap + kGapSpread);
  // Counted inside the layer, so the gap holds however far the layer has moved. After a near cloud
  // at y 800 the next lies at 1200 to 1300, or at 300 to 400 when rising.
  const float y = last ? last->y() + (options_.rising ? -gap : gap) : randomFirstY();

  Sprite* cloud =
      layer.addChildAt(make<Sprite>(format("image/universal/universal_Cloud_%d.png", shape)), {x, y});
  cloud->setFlippedX(options_.mirrored && coinToss());
}

}  // namespace mv

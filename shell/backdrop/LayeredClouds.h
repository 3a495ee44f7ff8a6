// The sky of a game that travels up or down. In a theme with layered clouds, three layers of them pass
// at their own speeds in front of a bare sky; any other theme gets the usual sky, and nothing passes.
//
//   clouds_ = LayeredClouds::addWithSky(*this);
//   clouds_->scroll(dt);  // in each step that the game travels
#pragma once

#include "engine/scene/Node.h"

namespace mv {

struct LayeredCloudOptions {
  bool rising = false;   // for a hero who falls
  bool mirrored = true;  // every other cloud, by chance
  bool keepSun = false;
  bool vista = false;  // far scenery behind the clouds
};

class LayeredClouds : public Node {
 public:
  static LayeredClouds* addWithSky(Node& game, const LayeredCloudOptions& options = {});
  explicit LayeredClouds(const LayeredCloudOptions& options);

  void scroll(float dt);
  // One more cloud above (or, rising, below) the newest of its layer. None without layers.
  void addFarClouds() { addCloudAt(0); }
  void addMidClouds() { addCloudAt(1); }
  void addNearClouds() { addCloudAt(2); }

 private:
  struct Depth;

  void addCloudAt(int layer);
  void addCloud(Node& layer, const Depth& depth) const;

  LayeredCloudOptions options_;
};

}  // namespace mv

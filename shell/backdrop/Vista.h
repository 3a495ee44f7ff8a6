// The far distance of a game with an open sky: the theme's mountains and hills, and pale sights above them.
// It is only to look at, and the same in every run.
//
//   Vista* vista = Vista::addWithSky(*this);
//   vista->follow(*world_);  // if the game travels
//
// A game whose boards fill the sky, or whose pieces the sights could be taken for, may have the land alone:
// make<Vista>(Vista::kLandOnly), or Vista::addTo(sky, Vista::kLandOnly).
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace mv {

class CloudLayer;

class Vista : public Node {
 public:
  // Gives the game the usual sky at that z, with a vista between its sun and its weather.
  static Vista* addWithSky(Node& game, int z = 0);
  static Vista* addTo(CloudLayer& sky, bool withSights = true);
  static constexpr bool kLandOnly = false;
  explicit Vista(bool withSights = true);

  // Passes slowly as the world moves left or down. The world must stay for as long as the sky does.
  void follow(const Node& world);

 private:
  void update(float dt) override;
  void place(Vec2 travelled);

  const Node* world_ = nullptr;
  Node* land_ = nullptr;
  std::vector<Node*> sights_;
};

}  // namespace mv

// One section of the cave: a layout, with its obstacles and perhaps a pick-up. Its origin is the middle of
// its left edge.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace mv {
class CoinLayer;
}

namespace mv::cave_copter {

class HellyCopterCSB : public Node {
 public:
  static constexpr float kWidth = 768;
  static constexpr int kLayouts = 11;
  static constexpr int kRespawnTag = 200;
  static constexpr int kFirstPickUpTag = 300;
  static constexpr int kLastPickUpTag = 301;

  // Also the tags of the items. A wall is the roof or the floor; a hazard stands out from them.
  enum Kind { kNothing, kWall, kHazard, kWatermelon, kStar };

  static HellyCopterCSB* create(int number, bool withPickUp) {
    return make<HellyCopterCSB>(number, withPickUp);
  }
  HellyCopterCSB(int number, bool withPickUp);

  void setCoinLayer(CoinLayer* coinLayer) { coinLayer_ = coinLayer; }
  const Node& root() const { return *root_; }
  const std::vector<Node*>& items() const { return items_; }
  // Where a continued run starts, in the section's own space.
  Vec2 respawnPoint() const;

  // The kind of obstacle that the box touches, if any. A pick-up that it touches is collected.
  Kind isDead(const Node& hitBox);
  // A section has nothing of its own to do in a step: its cave stands still in the world.
  void upData(float /*dt*/) {}

 private:
  void findWalls();
  void findHazards();
  void addPickUp();
  void addItem(Node& item, Kind kind);
  void collect(Node& pickUp);

  Node* root_;
  Node* respawnAnchor_;
  std::vector<Node*> items_;
  CoinLayer* coinLayer_ = nullptr;
};

}  // namespace mv::cave_copter

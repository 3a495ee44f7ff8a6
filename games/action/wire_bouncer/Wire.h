// The endless row of blocks, with its gaps and steps and the items that stand on it.
#pragma once

#include <vector>

#include "core/util/ShuffleBag.h"
#include "games/action/wire_bouncer/WireBlock.h"

namespace mv::wire_bouncer {

class Wire : public Node {
 public:
  static constexpr int kStarTag = 9;
  static constexpr int kWatermelonTag = 10;  // an item with neither tag is an obstacle

  Wire();

  // One step to the left. Blocks come and go at the ends.
  void checkBaseNodeMove();

  const std::vector<WireBlock*>& blocks() const { return blocks_; }
  const std::vector<Sprite*>& items() const { return items_; }
  // These take an x of the window, and may answer none. Of two that fit, the right one counts.
  WireBlock* blockAt(float windowX) const;
  WireBlock* blockNearest(float windowX) const;

  void stamp(WireBlock& block);
  void removeItem(Sprite& item);
  // Makes room for a revived ball: obstacles and stars near it pop.
  void clearAround(float windowX);
  void slide(float distance);

 private:
  enum Item { kObstacle, kStar, kWatermelon };

  WireBlock& addBlock(Vec2 position);
  void extend();
  void furnish(WireBlock& block, bool clear);
  Sprite& addItem(const WireBlock& block);

  std::vector<WireBlock*> blocks_;  // from the left
  std::vector<Sprite*> items_;
  ShuffleBag bag_;
};

}  // namespace mv::wire_bouncer

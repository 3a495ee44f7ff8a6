// The endless shaft: lines of stage layouts, numbered from 1 at the floor, of which only those around the
// climber are loaded.
#pragma once

#include <map>
#include <optional>

#include "core/util/ShuffleBag.h"
#include "engine/scene/Node.h"

namespace mv::shaft_climb {

class Shaft : public Node {
 public:
  static constexpr float kLineHeight = 1152;
  static constexpr int kStageCount = 12;

  // What a part of a layout becomes, by its tag.
  enum class Role { Wall, SlidingBlade, FixedBlade, PickupSpot };
  static Role roleOf(int tag);

  static int lineAt(float y) { return static_cast<int>(y / kLineHeight + 1); }
  static std::string layoutOf(int stage);
  static void onContactWallAndGird(const Node& wall, Node& blade);

  Shaft();

  void keepLinesAround(float y);
  // Drawn when first asked for, and kept for good.
  int getStageId(int line);
  std::optional<Vec2> pickupSpotNearest(Vec2 place) const;

 private:
  void addLineBlock(int number);
  void dress(Node& part);
  void drawPickup(Node& spot);

  std::map<int, Node*> lines_;
  std::map<int, int> stageIds_;
  ShuffleBag pickupBag_;
};

}  // namespace mv::shaft_climb

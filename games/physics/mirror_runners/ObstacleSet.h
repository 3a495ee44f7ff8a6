// One stretch of the course: a layout about the centre line, its parts brought to life by their tags.
#pragma once

#include "engine/layout/Layout.h"
#include "engine/nodes/Sprite.h"

namespace mv::mirror_runners {

class ObstacleSet : public Layout {
 public:
  static constexpr int kCount = 10;
  static constexpr float kSpacing = 800;  // px
  static constexpr int kObstacleCategory = 7;
  static constexpr int kPickupCategory = 9;

  enum Tag { kBurr = 1, kRoundSpinner, kSquareSpinner, kStar = 10, kOtherStar, kWatermelon };

  explicit ObstacleSet(int number);  // from 1

  // Whether an obstacle is too close for the runner to get away from.
  bool crowds(const Node& runner) const;

 private:
  static void furnish(Sprite& item);
};

}  // namespace mv::mirror_runners

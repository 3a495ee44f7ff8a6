/*
 * Holds the table of shapes, hands out their offsets by number and measures how far they reach.
 * The offsets are references into the constant table, so they stay valid while the program runs.
 */
#include "modes/block_board/Shapes.h"

#include <algorithm>

#include "engine/base/Random.h"

namespace mv::block_board {
namespace {

// The store keeps shapes by their number, so the order is fixed.
const Offsets kShapes[kShapeCount] = {
    {{0, 0}},
    {{0, 0}, {0, 1}},
    {{0, 0}, {1, 0}},
    {{0, 0}, {0, 1}, {0, 2}},
    {{0, 0}, {1, 0}, {2, 0}},
    {{0, 0}, {1, 0}, {0, 1}},
    {{0, 0}, {1, 0}, {1, 1}},
    {{0, 0}, {0, 1}, {-1, 1}},
    {{0, 0}, {0, 1}, {1, 1}},
    {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
    {{0, 0}, {0, 1}, {0, 2}, {0, 3}},
    {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
    {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}},
    {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}},
    {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}},
    {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}},
    {{0, 0}, {0, 1}, {0, 2}, {-1, 2}, {-2, 2}},
    {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}},
    {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}},
};

}  // namespace

const Offsets& createRandomMonsterVec(int& shape) {
  // The number drawn is written back through the reference, so the caller can store it. With -1
  // and a draw of 4, shape becomes 4 and kShapes[3], three cells upright, is returned.
  if (shape < 1 || shape > kShapeCount) shape = randomInt(1, kShapeCount);
  return kShapes[shape - 1];
}

Extent extentOf(const Offsets& offsets) {
  // Both corners start at the anchor's {0, 0}. The shape that ends in {-2, 2} gets least {-2, 0}
  // and most {0, 2}.
  Extent extent;
  for (const auto [x, y] : offsets) {
    extent.least = {std::min(extent.least.x, x), std::min(extent.least.y, y)};
    extent.most = {std::max(extent.most.x, x), std::max(extent.most.y, y)};
  }
  return extent;
}

}  // namespace mv::block_board

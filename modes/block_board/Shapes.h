// The nineteen shapes that a piece can have.
#pragma once

#include <compare>
#include <vector>

namespace mv::block_board {

// A place on the board, counted from the lower left, or a step from one place to another.
struct Cell {
  int x = 0;
  int y = 0;

  constexpr auto operator<=>(const Cell&) const = default;
  constexpr Cell operator+(Cell step) const { return {x + step.x, y + step.y}; }
};

// A shape's cells as steps from its anchor cell, which comes first.
using Offsets = std::vector<Cell>;

inline constexpr int kAnyShape = -1;
inline constexpr int kSingleCellShape = 1;
inline constexpr int kShapeCount = 19;

// The offsets of shape 1 to 19. Any other number is replaced by a random one.
const Offsets& createRandomMonsterVec(int& shape);

// The lowest and the highest offset on each axis.
struct Extent {
  Cell least;
  Cell most;
};
Extent extentOf(const Offsets& offsets);

}  // namespace mv::block_board

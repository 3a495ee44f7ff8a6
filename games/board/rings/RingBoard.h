// The rules of the ring board: what fits where, and what a placement clears.
#pragma once

#include <vector>

#include "games/board/rings/Block.h"

namespace mv::rings {

inline constexpr int kSide = 3;
inline constexpr int kCells = kSide * kSide;

// Columns count from the left and rows from the top.
constexpr int cellAt(int column, int row) { return kSide * column + row; }

using Line = std::array<int, kSide>;  // its cells, from end to end

// What one placement has cleared.
struct Clearing {
  struct ClearedLine {
    Line cells;
    int color;  // the first, if the line shares several
  };

  std::vector<ClearedLine> lines;
  std::vector<int> oneColorCells;
  std::array<Block, kCells> removed;

  int ringCount() const;
};

// One ring or two, in the first `colorCount` colours.
Block randomPiece(int colorCount);

class RingBoard {
 public:
  const Block& operator[](int cell) const { return cells_[cell]; }

  bool checkCanUseBlock(const Block& piece, int cell) const;
  bool fitsAnywhere(const Block& piece) const;
  void place(const Block& piece, int cell);
  void empty(int cell) { cells_[cell] = {}; }

  // Takes away the colours that a line shares, and all of a cell with three rings of one colour.
  Clearing checkDisappear();

 private:
  void checkLineX(int row, Clearing& clearing) const;
  void checkLineY(int column, Clearing& clearing) const;
  void checkSlopLeftToRight(Clearing& clearing) const;   // from the top left
  void checkSlopeRightToLeft(Clearing& clearing) const;  // from the top right
  void checkThreeBlockSameColor(const Line& line, Clearing& clearing) const;
  void checkPerBlock(Clearing& clearing) const;
  std::vector<int> getSameColor(const Line& line) const;

  std::array<Block, kCells> cells_;
};

}  // namespace mv::rings

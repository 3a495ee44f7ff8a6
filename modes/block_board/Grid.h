// The rules of the board: which cells are empty, where a shape fits, which lines are full and what they pay.
#pragma once

#include <set>

#include "modes/block_board/Shapes.h"

namespace mv::block_board {

inline constexpr int kBoardSide = 10;  // cells

// A row or a column, and the cell of it from which its clearing spreads.
struct Line {
  enum class Kind { Row, Column };

  Kind kind = Kind::Row;
  Cell through;

  Cell cell(int index) const { return kind == Kind::Row ? Cell{index, through.y} : Cell{through.x, index}; }
};

// What each line pays when so many are cleared at once.
int pointsPerLine(int lineCount);

class Grid {
 public:
  // No cell is empty until it has been added.
  void addLeftPieces(Cell cell) { empty_.insert(cell); }
  void deleteLeftPieces(Cell cell) { empty_.erase(cell); }
  bool IsExistInLeftPieceMap(Cell cell) const { return empty_.contains(cell); }

  bool fits(const Offsets& offsets, Cell anchor) const;
  // Whether the shape fits anywhere.
  bool checkCanGetScores(const Offsets& offsets) const;
  // Which of the lines through the cell are full: none (0), its row, its column or both (3).
  enum Fullness { kRowFull = 1, kColumnFull = 2 };
  int deletePieces(Cell cell) const;
  // The full lines through a shape that has been placed, rows first.
  std::vector<Line> fullLines(const Offsets& offsets, Cell anchor) const;

 private:
  bool isFull(const Line& line) const;

  std::set<Cell> empty_;
};

}  // namespace mv::block_board

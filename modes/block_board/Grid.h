// The board's cells and its rules: which cells are empty, where a shape fits, which lines are full and what
// they pay.
#pragma once

#include <array>
#include <set>

#include "engine/nodes/Sprite.h"
#include "modes/block_board/SavedGame.h"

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

// One cell of the board.
struct tagPieceData {
  int x = 0;
  int y = 0;
  Sprite* sprite = nullptr;    // its block, transparent while the cell is empty
  Color colour = kEmptyColor;  // as stored, and the empty colour once it has been cleared
  Vec2 worldPosition;          // of the block, taken when the board is built
  bool full = false;
};

class Grid {
 public:
  // None for a cell off the board.
  const tagPieceData* getPieceDataByPositionIndex(Cell cell) const;
  void setMapPieceByPositionIndex(Cell cell, const tagPieceData& data);
  // Fills or empties a cell, which enters it in the empty cells or takes it out.
  void setFull(Cell cell, bool full);

  // The empty cells. No cell is empty until it has been added.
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
  static bool isOnBoard(Cell cell) {
    return cell.x >= 0 && cell.x < kBoardSide && cell.y >= 0 && cell.y < kBoardSide;
  }
  static std::size_t indexOf(Cell cell) { return static_cast<std::size_t>(cell.x * kBoardSide + cell.y); }
  bool isFull(const Line& line) const;

  std::array<tagPieceData, kBoardSide * kBoardSide> cells_{};
  std::set<Cell> empty_;
};

}  // namespace mv::block_board

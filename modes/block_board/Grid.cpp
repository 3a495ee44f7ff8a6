/*
 * Holds the cells in one flat array and the empty ones in a set as well. A fit is decided from the
 * set, a full line from the flags in the array, so the two must agree. setFull changes both, while
 * setMapPieceByPositionIndex writes the array alone and leaves the set to its caller.
 */
#include "modes/block_board/Grid.h"

#include <algorithm>
#include <map>

namespace mv::block_board {

int pointsPerLine(int lineCount) {
  constexpr int kPlainLine = 10;
  constexpr int kBonusFactor = 5;
  if (lineCount <= 1) return kPlainLine;
  int bonus = 1;
  for (int line = 1; line < lineCount; ++line) bonus *= kBonusFactor;
  // One line pays 10, two pay 10 + 5 = 15 each, three pay 10 + 25 = 35 each.
  return kPlainLine + bonus;
}

const tagPieceData* Grid::getPieceDataByPositionIndex(Cell cell) const {
  return isOnBoard(cell) ? &cells_[indexOf(cell)] : nullptr;
}

void Grid::setMapPieceByPositionIndex(Cell cell, const tagPieceData& data) {
  if (isOnBoard(cell)) cells_[indexOf(cell)] = data;
}

void Grid::setFull(Cell cell, bool full) {
  if (!isOnBoard(cell)) return;
  tagPieceData& data = cells_[indexOf(cell)];
  data.full = full;
  if (full) return deleteLeftPieces(cell);
  data.colour = kEmptyColor;
  addLeftPieces(cell);
}

bool Grid::fits(const Offsets& offsets, Cell anchor) const {
  // A cell off the board is not in the set, so this also rejects shapes that reach over the edge.
  return std::ranges::all_of(offsets, [&](Cell offset) { return IsExistInLeftPieceMap(anchor + offset); });
}

bool Grid::checkCanGetScores(const Offsets& offsets) const {
  const auto fitsAt = [&](Cell anchor) { return fits(offsets, anchor); };
  // The anchor is part of each shape, so only empty cells can hold it. With fewer than 50 of them
  // it is quicker to try just those.
  if (std::ssize(empty_) < kBoardSide * kBoardSide / 2) return std::ranges::any_of(empty_, fitsAt);

  const auto [least, most] = extentOf(offsets);
  // A shape that reaches two cells left of its anchor starts at x = 2. On the y axis fits does the
  // rejecting.
  for (int x = -least.x; x + most.x < kBoardSide; ++x) {
    for (int y = 0; y < kBoardSide; ++y) {
      if (fitsAt({x, y})) return true;
    }
  }
  return false;
}

int Grid::deletePieces(Cell cell) const {
  return (isFull({Line::Kind::Row, cell}) ? kRowFull : 0) |
         (isFull({Line::Kind::Column, cell}) ? kColumnFull : 0);
}

std::vector<Line> Grid::fullLines(const Offsets& offsets, Cell anchor) const {
  std::vector<Line> lines;
  for (const Line::Kind kind : {Line::Kind::Row, Line::Kind::Column}) {
    const int fullness = kind == Line::Kind::Row ? kRowFull : kColumnFull;
    std::map<Cell, Line> byFirstCell;
    for (const Cell offset : offsets) {
      const Line line{kind, anchor + offset};
      // Cells in the same line share its first cell as key, so a line is listed once, and the last
      // offset in it becomes the cell its clearing spreads from. Three blocks at (2, 4) to (4, 4)
      // give one row, through (4, 4).
      if (deletePieces(line.through) & fullness) byFirstCell[line.cell(0)] = line;
    }
    for (const auto& [first, line] : byFirstCell) lines.push_back(line);
  }
  return lines;
}

bool Grid::isFull(const Line& line) const {
  for (int index = 0; index < kBoardSide; ++index) {
    if (!getPieceDataByPositionIndex(line.cell(index))->full) return false;
  }
  return true;
}

}  // namespace mv::block_board

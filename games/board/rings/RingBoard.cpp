/*
 * Keeps a three by three board of nested rings, places pieces on it and clears what matches. A
 * piece is tested for room, placed, and then the board is searched for lines that share a color
 * and for cells filled with one color. The search only marks rings in a separate record; they
 * leave the board at the end, and the record tells the caller what went.
 */
#include "games/board/rings/RingBoard.h"

#include "engine/base/Random.h"

namespace mv::rings {

// Marks are kept by cell and size, so a ring that served two lines counts once.
int Clearing::ringCount() const {
  int count = 0;
  for (const Block& block : removed) {
    for (int size = 0; size < kSizes; ++size) count += block.has(size);
  }
  return count;
}

Block randomPiece(int colorCount) {
  const bool twoRings = random48() % 2 == 1;
  std::vector<int> sizes{random48() % kSizes};
  if (twoRings) {
    const int second = random48() % kSizes;
    // Two rings of one size cannot share a piece, so a repeat moves on to the next size, and from
    // 2 round to 0.
    sizes.push_back(second == sizes[0] ? (second + 1) % kSizes : second);
  }
  Block piece;
  for (const int size : sizes) piece.colors[size] = random48() % colorCount;
  return piece;
}

// Only the sizes that the piece has matter: a cell with a large ring still takes a small one,
// whatever the colors.
bool RingBoard::checkCanUseBlock(const Block& piece, int cell) const {
  for (int size = 0; size < kSizes; ++size) {
    if (piece.has(size) && cells_[cell].has(size)) return false;
  }
  return true;
}

bool RingBoard::fitsAnywhere(const Block& piece) const {
  for (int cell = 0; cell < kCells; ++cell) {
    if (checkCanUseBlock(piece, cell)) return true;
  }
  return false;
}

// Overwrites any ring of the same size, so the fit must be checked first.
void RingBoard::place(const Block& piece, int cell) {
  for (int size = 0; size < kSizes; ++size) {
    if (piece.has(size)) cells_[cell].colors[size] = piece.colors[size];
  }
}

// Everything is marked before anything goes, so that one ring can serve several lines.
Clearing RingBoard::checkDisappear() {
  Clearing clearing;
  for (int row = 0; row < kSide; ++row) checkLineX(row, clearing);
  for (int column = 0; column < kSide; ++column) checkLineY(column, clearing);
  checkSlopLeftToRight(clearing);
  checkSlopeRightToLeft(clearing);
  checkPerBlock(clearing);
  for (int cell = 0; cell < kCells; ++cell) {
    for (int size = 0; size < kSizes; ++size) {
      if (clearing.removed[cell].has(size)) cells_[cell].colors[size] = kNoRing;
    }
  }
  return clearing;
}

void RingBoard::checkLineX(int row, Clearing& clearing) const {
  checkThreeBlockSameColor({cellAt(0, row), cellAt(1, row), cellAt(2, row)}, clearing);
}

void RingBoard::checkLineY(int column, Clearing& clearing) const {
  checkThreeBlockSameColor({cellAt(column, 0), cellAt(column, 1), cellAt(column, 2)}, clearing);
}

void RingBoard::checkSlopLeftToRight(Clearing& clearing) const {
  checkThreeBlockSameColor({cellAt(0, 0), cellAt(1, 1), cellAt(2, 2)}, clearing);
}

void RingBoard::checkSlopeRightToLeft(Clearing& clearing) const {
  checkThreeBlockSameColor({cellAt(0, 2), cellAt(1, 1), cellAt(2, 0)}, clearing);
}

// Size plays no part in a match. If the cells share two colors, the rings of both are marked,
// though the line is recorded once, with the first. Empty slots are not marked, since the shared
// list never holds kNoRing.
void RingBoard::checkThreeBlockSameColor(const Line& line, Clearing& clearing) const {
  const std::vector<int> shared = getSameColor(line);
  if (shared.empty()) return;
  clearing.lines.push_back({line, shared.front()});
  for (const int cell : line) {
    for (int size = 0; size < kSizes; ++size) {
      const int color = cells_[cell].colors[size];
      if (std::ranges::count(shared, color) > 0) clearing.removed[cell].colors[size] = color;
    }
  }
}

void RingBoard::checkPerBlock(Clearing& clearing) const {
  for (int cell = 0; cell < kCells; ++cell) {
    if (!cells_[cell].isFullOfOneColor()) continue;
    clearing.oneColorCells.push_back(cell);
    // Replacing the cell's earlier marks loses none, as the whole block includes them.
    clearing.removed[cell] = cells_[cell];
  }
}

// Tries the first cell's colors against the other two. Cells holding colors 1 and 2, 2 and 1, and
// 1 alone share just 1. A color that the first cell holds twice is listed twice, which does no
// harm, as callers look only at the first entry and at whether a color is present.
std::vector<int> RingBoard::getSameColor(const Line& line) const {
  std::vector<int> shared;
  for (const int color : cells_[line[0]].colors) {
    if (color != kNoRing && cells_[line[1]].hasColor(color) && cells_[line[2]].hasColor(color)) {
      shared.push_back(color);
    }
  }
  return shared;
}

}  // namespace mv::rings

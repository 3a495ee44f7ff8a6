// What the block puzzle keeps in the store. Each deal is written, so a new game opens with the shapes of the
// last one; a board and a score are only ever read.
#pragma once

#include "engine/base/Color.h"
#include "modes/block_board/Shapes.h"

namespace mv::block_board {

inline constexpr int kSlotCount = 3;
inline constexpr Color kEmptyColor{232, 226, 221};

struct SavedCell {
  bool full = false;
  Color color = kEmptyColor;
};

struct SavedPiece {
  int shape = kAnyShape;
  Color color = kBlack;  // carried along, never shown
};

int getScoreFromUserdefault();
SavedCell getDataFromUserDefaultFile(Cell cell);

SavedPiece getDownLayerDataFromUserDefault(int slot);
void saveDownLayerData(int slot, const SavedPiece& piece);
void clearDownLayerData();

}  // namespace mv::block_board

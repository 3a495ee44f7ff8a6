// The ten by ten cells on the screen: it takes the blocks of a piece, and clears lines of them.
#pragma once

#include <functional>
#include <optional>

#include "modes/block_board/Grid.h"
#include "modes/block_board/Piece.h"

namespace mv::block_board {

class Board : public Node {
 public:
  // Called with the world position of each melon that is cleared.
  using MelonHandler = std::function<void(Vec2)>;

  explicit Board(MelonHandler onMelon);

  // Lays out the cells as the store has them. The board must be in its place, for each cell keeps where
  // it lies on the screen.
  void initChessData();

  const Grid& grid() const { return grid_; }
  Vec2 worldPositionOf(Cell cell) const { return grid_.getPieceDataByPositionIndex(cell)->worldPosition; }
  // The cell under or next to the piece's anchor block, if the piece fits there.
  std::optional<Cell> targetOf(const CreateMonsterData& piece) const;

  void place(const CreateMonsterData& piece, Cell anchor);
  // The blocks vanish at once, but their cells come free one after another, outwards.
  void changePieceState(const Line& line);
  bool isClearing() const;

 private:
  Sprite& blockAt(Cell cell) const { return *grid_.getPieceDataByPositionIndex(cell)->sprite; }
  void clear(Cell cell, int distance);
  void propsSpecialEffects(Sprite& block);
  void resetStatue(Cell cell);

  MelonHandler onMelon_;
  Grid grid_;
};

}  // namespace mv::block_board

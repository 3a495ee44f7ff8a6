// The ten by ten cells on the screen: it takes the blocks of a piece, and clears lines of them.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "modes/block_board/Grid.h"
#include "modes/block_board/Piece.h"

namespace mv::block_board {

class Board : public Node {
 public:
  // Called with the world position of each melon that is cleared.
  using MelonHandler = std::function<void(Vec2)>;

  explicit Board(MelonHandler onMelon);

  const Grid& grid() const { return grid_; }
  Vec2 worldPositionOf(Cell cell) const { return localToWorld(centreOf(cell)); }
  // The cell under or next to the piece's anchor block, if the piece fits there.
  std::optional<Cell> targetOf(const Piece& piece) const;

  void place(const Piece& piece, Cell anchor);
  // The blocks vanish at once, but their cells come free one after another, outwards.
  void changePieceState(const Line& line);
  bool isClearing() const;

 private:
  void initChessData();
  void clear(Cell cell, int distance);
  void propsSpecialEffects(Sprite& block);
  void resetStatue(Cell cell);

  MelonHandler onMelon_;
  Grid grid_;
  std::map<Cell, Sprite*> blocks_;  // one for every cell, transparent while it is empty
};

}  // namespace mv::block_board

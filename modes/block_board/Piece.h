// A shape of coloured blocks, as the tray shows it and the finger drags it. Its position is the middle of
// its blocks. One of them may be a melon.
#pragma once

#include "engine/nodes/Sprite.h"
#include "modes/block_board/Shapes.h"

namespace mv::block_board {

inline constexpr float kCellSize = 56;
inline constexpr int kMelonTag = 10;  // on a block, in a piece or on the board

constexpr Vec2 centreOf(Cell cell) { return Vec2(cell.x + 0.5f, cell.y + 0.5f) * kCellSize; }

class Piece : public Node {
 public:
  static constexpr float kTrayScale = 0.6f;
  static constexpr float kResizeSeconds = 0.08f;

  // Draws its colour, and whether it has a melon.
  explicit Piece(Offsets offsets);

  const Offsets& offsets() const { return offsets_; }
  const std::vector<Sprite*>& blocks() const { return blocks_; }  // in the order of the offsets
  Color tintOf(const Sprite& block) const;

  // Its position when held by a finger, clear of the hand.
  Vec2 heldAt(Vec2 finger) const;
  // Its position, at full size, when its anchor block lies on that point.
  Vec2 anchoredAt(Vec2 point) const { return point - centreOf({}) + size().centre(); }

  // Each block shrinks or grows in its place, which opens and closes the gaps between them.
  void resizeBlocks(float scale);

 private:
  Offsets offsets_;
  int colorIndex_;
  std::vector<Sprite*> blocks_;
};

}  // namespace mv::block_board

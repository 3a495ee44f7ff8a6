// A shape of coloured blocks, as the tray shows it and the finger drags it. Its position is the middle of
// its blocks. One of them may be a melon.
#pragma once

#include "engine/nodes/Sprite.h"
#include "modes/block_board/Shapes.h"

namespace mv::block_board {

inline constexpr float kCellSize = 56;
inline constexpr int kMelonTag = 10;  // on a block, in a piece or on the board
inline constexpr int kColourCount = 8;

constexpr Vec2 centreOf(Cell cell) { return Vec2(cell.x + 0.5f, cell.y + 0.5f) * kCellSize; }

class Piece;

// A piece in a slot of the tray. Its record stays in the slot once the piece has been placed.
struct CreateMonsterData {
  Piece* node = nullptr;  // none once placed
  int slot = -1;
  int shape = kAnyShape;
  Color colour = kBlack;       // as stored, never shown
  int colourIndex = 0;         // 1 to 8: the pictures of its blocks and the tint of its landing
  bool exists = false;         // not placed yet
  std::vector<Sprite*> cells;  // in the order of the offsets
  Offsets offsets;
};

// Builds the piece's blocks, one of which may turn out to be a melon.
Piece* createMonsterByVec(CreateMonsterData& piece, const Offsets& offsets);

class Piece : public Node {
 public:
  static constexpr float kTrayScale = 0.6f;
  static constexpr float kResizeSeconds = 0.08f;

  explicit Piece(const CreateMonsterData& record);

  const CreateMonsterData& record() const { return record_; }
  Color tintOf(const Sprite& block) const;

  // Its position when held by a finger, clear of the hand.
  Vec2 heldAt(Vec2 finger) const;
  // Its position, at full size, when its anchor block lies on that point.
  Vec2 anchoredAt(Vec2 point) const { return point - centreOf({}) + size().centre(); }

  // Each block shrinks or grows in its place, which opens and closes the gaps between them.
  void resizeBlocks(float scale);

 private:
  const CreateMonsterData& record_;
};

}  // namespace mv::block_board

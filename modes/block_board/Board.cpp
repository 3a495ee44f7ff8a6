/*
 * Shows each cell as two sprites, a lasting picture of the empty cell and a block above it that is
 * transparent while the cell is empty, and keeps the grid in step with them. A drop is first
 * tested by targetOf, then shown by place, and the lines it fills go to changePieceState. A
 * cleared block is hidden at once, but its cell stays full in the grid until the block's action
 * ends in resetStatue.
 */
#include "modes/block_board/Board.h"

#include "modes/block_board/SavedGame.h"
#include "shell/play/Kit.h"

namespace mv::block_board {
namespace {

constexpr char kCellPicture[] = "image/Mode1010_86/kuai_1010.png";
constexpr float kClearingLag = 0.04f;  // s from one cell of a line to the next
constexpr float kShrinkSeconds = 0.15f;

}  // namespace

Board::Board(MelonHandler onMelon) : onMelon_(std::move(onMelon)) {
  setSize(Size(kBoardSide, kBoardSide) * kCellSize);
  setAnchor({0.5f, 0.5f});
}

void Board::initChessData() {
  removeAllChildren();
  // The grid points to the sprites that have just been removed, so it is emptied with them.
  grid_ = {};
  for (int x = 0; x < kBoardSide; ++x) {
    for (int y = 0; y < kBoardSide; ++y) {
      const Cell cell{x, y};
      addChildAt(make<Sprite>(kCellPicture), centreOf(cell))->setScale(0.99f);
      const SavedCell saved = getDataFromUserDefaultFile(cell);
      Sprite* block = addChildAt(make<Sprite>(kCellPicture), centreOf(cell), 2);
      if (!saved.full) block->setOpacity(0);
      grid_.setMapPieceByPositionIndex(cell, {x, y, block, saved.color, block->worldPosition(), saved.full});
      if (!saved.full) grid_.addLeftPieces(cell);
    }
  }
}

std::optional<Cell> Board::targetOf(const CreateMonsterData& piece) const {
  // The first block stands for the anchor, since each shape's offsets begin with {0, 0}.
  const Vec2 point = piece.cells.front()->worldPosition();
  std::optional<Cell> nearest;
  // The search starts at one cell's width, so a centre 56 px away or more is no target. On a tie
  // the cell found first stays.
  float nearestDistance = kCellSize;
  for (int x = 0; x < kBoardSide; ++x) {
    for (int y = 0; y < kBoardSide; ++y) {
      const float distance = worldPositionOf({x, y}).distanceTo(point);
      if (distance < nearestDistance) std::tie(nearest, nearestDistance) = std::pair(Cell{x, y}, distance);
    }
  }
  if (!nearest || !grid_.fits(piece.offsets, *nearest)) return std::nullopt;
  return nearest;
}

void Board::place(const CreateMonsterData& piece, Cell anchor) {
  for (std::size_t i = 0; i < piece.offsets.size(); ++i) {
    const Cell cell = anchor + piece.offsets[i];
    Sprite& block = blockAt(cell);
    block.setTexture(piece.cells[i]->texture());
    block.setTag(piece.cells[i]->tag());
    block.setOpacity(255);
    block.setScaleX(1.01f);
    grid_.setFull(cell, true);
  }
}

void Board::changePieceState(const Line& line) {
  for (int index = 0; index < kBoardSide; ++index) {
    const Cell cell = line.cell(index);
    // Along a line one of the two terms is 0. In a row cleared through x = 3, the cell at x = 7
    // gets distance 4 and starts to shrink after 0.16 s.
    clear(cell, std::abs(cell.x - line.through.x) + std::abs(cell.y - line.through.y));
  }
}

bool Board::isClearing() const {
  for (int x = 0; x < kBoardSide; ++x) {
    for (int y = 0; y < kBoardSide; ++y) {
      if (blockAt({x, y}).actionCount() > 0) return true;
    }
  }
  return false;
}

void Board::clear(Cell cell, int distance) {
  Sprite& block = blockAt(cell);
  block.setOpacity(0);
  block.run(sequence(delay(kClearingLag * distance), scaleTo(kShrinkSeconds, 0),
                     call([this, cell] { resetStatue(cell); })));
  if (block.tag() == kMelonTag) propsSpecialEffects(block);
}

void Board::propsSpecialEffects(Sprite& block) {
  // The tag goes at the first clearing, so a melon where two lines cross is reported once.
  block.setTag(kNoTag);
  sounds().universalEatCoin();
  onMelon_(block.worldPosition());
}

void Board::resetStatue(Cell cell) {
  Sprite& block = blockAt(cell);
  // Where two lines cross, the later clearing must not wipe a block that is placed here meanwhile.
  block.stopAllActions();
  // The block has shrunk to 0, and place sets only its x scale, so its height must be restored
  // here.
  block.setScale(1);
  grid_.setFull(cell, false);
}

}  // namespace mv::block_board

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
  initChessData();
}

void Board::initChessData() {
  for (int x = 0; x < kBoardSide; ++x) {
    for (int y = 0; y < kBoardSide; ++y) {
      const Cell cell{x, y};
      addChildAt(make<Sprite>(kCellPicture), centreOf(cell))->setScale(0.99f);
      blocks_[cell] = addChildAt(make<Sprite>(kCellPicture), centreOf(cell), 2);
      if (getDataFromUserDefaultFile(cell).full) continue;
      blocks_[cell]->setOpacity(0);
      grid_.addLeftPieces(cell);
    }
  }
}

std::optional<Cell> Board::targetOf(const Piece& piece) const {
  const Vec2 point = worldToLocal(piece.blocks().front()->worldPosition());
  const auto distance = [&](const auto& entry) { return centreOf(entry.first).distanceTo(point); };
  const auto nearest = std::ranges::min_element(blocks_, {}, distance);
  if (distance(*nearest) >= kCellSize || !grid_.fits(piece.offsets(), nearest->first)) return std::nullopt;
  return nearest->first;
}

void Board::place(const Piece& piece, Cell anchor) {
  for (std::size_t i = 0; i < piece.offsets().size(); ++i) {
    const Cell cell = anchor + piece.offsets()[i];
    Sprite& block = *blocks_.at(cell);
    block.setTexture(piece.blocks()[i]->texture());
    block.setTag(piece.blocks()[i]->tag());
    block.setOpacity(255);
    block.setScaleX(1.01f);
    grid_.deleteLeftPieces(cell);
  }
}

void Board::changePieceState(const Line& line) {
  for (int index = 0; index < kBoardSide; ++index) {
    const Cell cell = line.cell(index);
    clear(cell, std::abs(cell.x - line.through.x) + std::abs(cell.y - line.through.y));
  }
}

bool Board::isClearing() const {
  return std::ranges::any_of(blocks_, [](const auto& entry) { return entry.second->actionCount() > 0; });
}

void Board::clear(Cell cell, int distance) {
  Sprite& block = *blocks_.at(cell);
  block.setOpacity(0);
  block.run(sequence(delay(kClearingLag * distance), scaleTo(kShrinkSeconds, 0),
                     call([this, cell] { resetStatue(cell); })));
  if (block.tag() == kMelonTag) propsSpecialEffects(block);
}

void Board::propsSpecialEffects(Sprite& block) {
  block.setTag(kNoTag);
  sounds().universalEatCoin();
  onMelon_(block.worldPosition());
}

void Board::resetStatue(Cell cell) {
  Sprite& block = *blocks_.at(cell);
  // Where two lines cross, the later clearing must not wipe a block that is placed here meanwhile.
  block.stopAllActions();
  block.setScale(1);
  grid_.addLeftPieces(cell);
}

}  // namespace mv::block_board

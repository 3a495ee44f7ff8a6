#include "modes/block_board/Piece.h"

#include "shell/play/Kit.h"

namespace mv::block_board {
namespace {

constexpr int kMelonIndex = 9;
constexpr int kMelonOdds = 30;      // one block in so many
constexpr float kAboveFinger = 75;  // px

// By colour index from 1, and then the melon's.
constexpr Color kTints[] = {{255, 75, 65}, {44, 133, 255}, {196, 100, 255}, {255, 204, 35}, {51, 204, 255},
                            {14, 219, 0},  {255, 63, 210}, {0, 240, 193},   {84, 156, 8}};

std::string blockPicture(int index) { return format("image/Mode1010_86/1010_00%d.png", index); }

}  // namespace

Piece* createMonsterByVec(CreateMonsterData& piece, const Offsets& offsets) {
  piece.offsets = offsets;
  piece.node = make<Piece>(piece);
  bool hasMelon = false;
  for (const Cell offset : offsets) {
    const bool melon = !hasMelon && randomInt(1, kMelonOdds) == 1;
    hasMelon |= melon;
    Sprite* block = piece.node->addChildAt(
        make<Sprite>(blockPicture(melon ? kMelonIndex : piece.colourIndex)), centreOf(offset));
    if (melon) block->setTag(kMelonTag);
    piece.cells.push_back(block);
  }

  // A sum, not a difference: it centres even the shapes that reach left of their anchor.
  const auto [least, most] = extentOf(offsets);
  piece.node->setSize(Size(most.x + least.x + 1, most.y + least.y + 1) * kCellSize);
  return piece.node;
}

Piece::Piece(const CreateMonsterData& record) : record_(record) {
  setAnchor({0.5f, 0.5f});
  setScale(kTrayScale);
}

Color Piece::tintOf(const Sprite& block) const {
  return kTints[(block.tag() == kMelonTag ? kMelonIndex : record_.colourIndex) - 1];
}

Vec2 Piece::heldAt(Vec2 finger) const { return finger + Vec2(0, height() / 2 + kAboveFinger); }

void Piece::resizeBlocks(float scale) {
  for (Sprite* block : record_.cells) block->run(scaleTo(kResizeSeconds, scale));
}

}  // namespace mv::block_board

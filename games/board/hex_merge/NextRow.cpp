/*
 * Keeps five small cells for the coming numbers and reuses them for each deal. A shorter deal
 * empties and hides the last one, so that values() passes over it. The constructor deals five, and
 * srandValue later picks four or five.
 */
#include "games/board/hex_merge/NextRow.h"

#include "engine/base/Random.h"
#include "engine/scene/Stage.h"

namespace mv::hex_merge {
namespace {
constexpr int kMostNumbers = 5;
constexpr int kShortRowUpTo = 70;  // of a draw from 0 to 99
constexpr Color kCaptionGrey{140, 140, 150};

Vec2 belowTop(float distance) { return {windowWidth() / 2, windowHeight() - distance}; }
}  // namespace

int randomNumber() { return 1 << randomInt(0, 3); }

NextRow::NextRow() {
  addChildAt(make<Sprite>("image/Rings/rings_line.png"), belowTop(210));
  addChildAt(make<Label>("Next", 32, kCaptionGrey), belowTop(120));
  for (int k = 0; k < kMostNumbers; ++k) {
    cells_.push_back(addChild(CellGird::createCellGird({0, k})));
    cells_.back()->setScale(0.7f);
    cells_.back()->setCanTouch(false);
  }
  deal(kMostNumbers);
}

std::vector<int> NextRow::values() const {
  std::vector<int> values;
  for (const CellGird* cell : cells_) {
    if (!cell->isEmpty()) values.push_back(cell->getCellValue());
  }
  return values;
}

// The bound is inclusive: 71 of the 100 draws, 0 to 70, give four numbers.
void NextRow::srandValue() { deal(random48() % 100 <= kShortRowUpTo ? kMostNumbers - 1 : kMostNumbers); }

void NextRow::deal(int count) {
  for (int k = 0; k < kMostNumbers; ++k) {
    CellGird& cell = *cells_[k];
    cell.refreshCellValue(k < count ? randomNumber() : kEmpty, false);
    cell.setVisible(k < count);
    // Centres the visible cells: four stand at -1.5, -0.5, 0.5 and 1.5 widths from the middle,
    // five at -2 to 2.
    cell.setPosition(belowTop(170) + Vec2(cell.width() * (k - (count - 1) / 2.f), 0));
  }
}

}  // namespace mv::hex_merge

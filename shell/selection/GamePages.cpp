/*
 * Fills the pages once, in the constructor, from a grid chosen for the screen. Icons are not kept
 * in a list; `icon` searches the pages for a child named after the key.
 */
#include "shell/selection/GamePages.h"

#include "core/data/Look.h"
#include "engine/scene/Stage.h"

namespace mv {
namespace {

constexpr int kColumns = 4;
constexpr int kIconsPerPage = 16;
constexpr float kTurningShare = 0.15f;  // of the width
constexpr float kNameGap = 18;          // px; names any closer read as one

struct Grid {
  Vec2 topLeft;
  Vec2 step;
  float tileScale;
  float nameOffset;

  // A column step of 141 px leaves 123 px for a name.
  GameIcon::Style iconStyle() const { return {tileScale, nameOffset, step.x - kNameGap}; }
  Vec2 placeOf(int cell) const {
    // On the first grid, cell 6 is column 2 of row 1: x = 108 + 2 * 141 = 390, y = 564 - 138 =
    // 426.
    return topLeft + Vec2(step.x * (cell % kColumns), -step.y * (cell / kColumns));
  }
};

Grid gridForScreen() {
  return byScreen(Grid{{108, 564}, {141, 138}, 0.9f, -8},
                  Grid{{95, 0.59f * windowHeight()}, {150, 170}, 1, -18},
                  Grid{{152, 599}, {154, 146}, 0.9f, -10});
}

}  // namespace

GamePages::GamePages(const std::vector<tagDataGameMode>& games, const GameIcon::TapHandler& tapped)
    : PageView(windowSize()) {
  setTurningDistance(kTurningShare * width());
  setSwallows(false);  // the layout's buttons lie under the pages

  const Grid grid = gridForScreen();
  Node* page = nullptr;
  for (int index = 0; index < std::ssize(games); ++index) {
    const int cell = index % kIconsPerPage;
    // Index 0 is always cell 0, so a page exists before the first icon needs it. Index 16 opens
    // the second page, and an empty list opens none.
    if (cell == 0) page = addPage();
    page->addChildAt(make<GameIcon>(games[index], grid.iconStyle(), tapped), grid.placeOf(cell));
  }
}

GameIcon* GamePages::icon(std::string_view key) const {
  for (const Node* page : container().children()) {
    if (auto* found = page->child<GameIcon>(key)) return found;
  }
  return nullptr;
}

}  // namespace mv

/*
 * Scrolls the strip of cards, keeps track of the centred theme and brings the strip to rest on a
 * card. The end of a touch sets a flag; from then on each step either follows the glide or, once
 * the view calls it over, snaps to the nearest card and clears the flag. Cells and themes are
 * counted differently: cell 0 is a spacer, so theme 0 sits in cell 1. The centred index is set
 * before an event goes out, since listeners read it back.
 */
#include "shell/themes/ThemeTable.h"

#include "core/config/DataConfig.h"
#include "core/data/GameDataManager.h"
#include "core/events/QMEventHelper.h"
#include "engine/action/Actions.h"
#include "engine/scene/Stage.h"
#include "shell/themes/ThemePic.h"
#include "shell/themes/ThemeTableView.h"

namespace mv {
namespace {

constexpr int kCardTag = 666;
constexpr float kCardWidth = 388.4f;
constexpr float kCentreReach = 100;  // px; a cell whose left edge is this near the centre counts as centred
constexpr float kOpeningSeconds = 0.2f;
constexpr float kFirstSnapAfter = 0.25f;
constexpr float kSnapSeconds = 0.3f;

// Theme 0 is centred at offset 0, and theme 2 at -776.8.
Vec2 getOffsetByIndex(int themeIndex) { return {-kCardWidth * themeIndex, 0}; }

float distanceFromCentre(const Node& node) { return std::abs(node.worldPosition().x - windowCentre().x); }

}  // namespace

ThemeTable::ThemeTable() : themeCount_(std::ssize(config().themes())), centreIndex_(gameData().themeIndex()) {
  // The base is private, so only code inside the class may convert to it; the view could not be
  // handed *this directly.
  TableSource& source = *this;
  tableView_ = addChild(make<ThemeTableView>(source, windowSize(), [this] { moving_ = true; }));
  tableView_->reloadData();
  tableView_->scrollTo(getOffsetByIndex(centreIndex_), kOpeningSeconds);
  // The first snap waits until the opening scroll of 0.2 seconds is over. It also sends the first
  // event of a stop, without any touch.
  run(sequence(delay(kFirstSnapAfter), call([this] { onTableViewStopMoving(); })));
  startUpdates();
}

ThemePic* ThemeTable::card(int themeIndex) const {
  const TableCell* cell = tableView_->cell(themeIndex + 1);
  return cell ? cell->child<ThemePic>(kCardTag) : nullptr;
}

Size ThemeTable::tableCellSizeForIndex(int index) const {
  // In a window 640 wide a spacer is 125.8, so the first card reaches from 125.8 to 514.2 and its
  // middle is at 320.
  return {holdsCard(index) ? kCardWidth : (windowWidth() - kCardWidth) / 2, windowHeight()};
}

void ThemeTable::tableCellAtIndex(TableCell& cell, int index) {
  if (!holdsCard(index)) return;
  ThemePic* card = cell.addChildAt(make<ThemePic>(index - 1), cell.size().centre());
  card->setTag(kCardTag);
  card->setScale(ThemePic::kSmallestScale);
}

void ThemeTable::update(float) {
  if (!moving_) return;
  tableView_->isMoving() ? refreshCellTex() : onTableViewStopMoving();
}

// Follows the centred theme during a glide.
void ThemeTable::refreshCellTex() {
  for (const TableCell* cell : tableView_->cells()) {
    // The last cell is remembered, so a cell that stays within reach is reported once and not at
    // every step.
    const bool isNew = cell->index() >= 0 && cell->index() != lastCentreCell_;
    if (!isNew || distanceFromCentre(*cell) >= kCentreReach) continue;
    lastCentreCell_ = cell->index();
    // With 5 themes, cell 3 gives theme 2. The spacers count as their neighbours: cell 0 gives
    // theme 0, and cell 6 gives theme 4.
    centreIndex_ = std::max(0, std::min(cell->index(), themeCount_) - 1);
    return eventHub().dispatchQMEvent(events::kThemeCardCentred);
  }
}

// Snaps to the nearest card.
void ThemeTable::onTableViewStopMoving() {
  moving_ = false;
  ThemePic* nearest = nullptr;
  for (int index = 0; index < themeCount_; ++index) {
    ThemePic* candidate = card(index);
    // Themes without a card in view are passed over, and of two equally near cards the first
    // stays.
    if (!candidate || (nearest && distanceFromCentre(*candidate) >= distanceFromCentre(*nearest))) continue;
    nearest = candidate;
    centreIndex_ = index;
  }
  // With no card in view there is nothing to snap to, and no event is sent.
  if (!nearest) return;
  tableView_->scrollTo(getOffsetByIndex(centreIndex_), kSnapSeconds);
  nearest->setasPicked(kSnapSeconds);
  eventHub().dispatchQMEvent(events::kThemeCardsStopped);
}

}  // namespace mv

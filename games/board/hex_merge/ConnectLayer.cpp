/*
 * Runs a number-merging game on a hexagonal grid. A tap selects a number, and a tap on an empty
 * cell sends it there along the path that APath finds, or shows why it cannot go. On arrival
 * checkMerge joins groups and calls itself again after each merge until none is left; a move that
 * merged nothing then drops the numbers of the next row. Melons are collected and a full board
 * ends the run only once no group remains. inputBlocker_ keeps taps away from the cells while a
 * move, a merge or a drop is under way.
 */
#include "games/board/hex_merge/ConnectLayer.h"

#include "engine/nodes/ColorLayer.h"
#include "games/board/hex_merge/APath.h"
#include "games/board/hex_merge/BlockedSign.h"
#include "games/board/hex_merge/NextRow.h"
#include "shell/common/Cover.h"
#include "shell/play/Kit.h"

namespace mv::hex_merge {
namespace {

constexpr float kBoardWidth = 368;
constexpr Size kPitch{70, 80};
constexpr int kFilledUpTo = 40;  // of a draw from 0 to 99
constexpr int kMostFilledAtStart = 20;

constexpr float kStepTime = 0.08f;     // s from one cell to the next
constexpr float kBlockedTime = 1.5f;   // s
constexpr float kMergeSpeed = 1000;    // px/s
constexpr float kChainPause = 0.3f;    // s
constexpr float kDropInterval = 0.1f;  // s
constexpr float kDropTime = 0.5f;      // s for all of them
constexpr int kDropShuffles = 5;
constexpr int kMergeFactor = 4;
constexpr int kMelonValue = 256;
constexpr int kMelonsPerValue = 2;
constexpr int kFreedByContinue = 5;

constexpr int kLooseNumberZ = 6;  // above every cell, raised or not
constexpr int kEffectZ = 10;
constexpr int kBlockerZ = 10;
constexpr int kSignZ = 20;
constexpr int kBannerZ = 999;
constexpr int kEffectTag = 199;

// Rows run downwards, and even columns hang 42 px lower than odd ones, which makes the hexagons
// interlock. Row 0 lies 314 px below the top of the window in column 0, and 272 px in column 1.
Vec2 positionOf(Place place) {
  return {(windowWidth() - kBoardWidth) / 2 + 45 + kPitch.width * place.col,
          windowHeight() - 240 - kPitch.height * place.row - (place.col % 2 == 0 ? 74 : 32)};
}

Place randomPlace() { return {randomInt(0, kRows - 1), randomInt(0, kColumns - 1)}; }

template <class T>
void shuffle(std::vector<T>& items) {
  for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[i], items[randomInt(0, i)]);
}

}  // namespace

Scene* ConnectLayer::createScene() { return Scene::holding(make<ConnectLayer>()); }

ConnectLayer::ConnectLayer() : GameLayer({}) {
  reseed48FromClock();
  addChild(make<ColorLayer>(kWhite));
  addChild(UniversalLayer::create());
  addScoreBar({.tapHint = false});
  inputBlocker_ = addChild(makeCover(0), kBlockerZ);
  initAllCells();
  // The random filling may already hold groups. This needs the cells and the blocker in place, and
  // without an arrival it drops nothing.
  checkMerge();
}

void ConnectLayer::initAllCells() {
  int filled = 0;
  for (const Place place : allPlaces()) {
    CellGird* cell = cells_[place] = addChildAt(CellGird::createCellGird(place), positionOf(place));
    cell->onTap([this, place] { setClickPos(place); });
    // Draws from 0 to 40 pass, about 41 in 100, until 20 cells are filled. The cells after that
    // stay empty.
    if (random48() % 100 <= kFilledUpTo && filled < kMostFilledAtStart) {
      cell->refreshCellValue(randomNumber(), false);
      ++filled;
    }
  }
  nextRow_ = addChild(make<NextRow>());
}

HexGrid<int> ConnectLayer::values() const {
  HexGrid<int> values;
  for (const CellGird* cell : cells_) values[cell->place()] = cell->getCellValue();
  return values;
}

ConnectLayer::Cells ConnectLayer::emptyCells() const {
  Cells empty(cells_.begin(), cells_.end());
  std::erase_if(empty, [](const CellGird* cell) { return !cell->isEmpty(); });
  return empty;
}

void ConnectLayer::clearCell(CellGird& cell) {
  // A selected cell without a number would become the start of the next move.
  if (&cell == selected_) select(nullptr);
  cell.refreshCellValue(kEmpty, false);
}

void ConnectLayer::setClickPos(Place place) {
  startPlay();
  CellGird& tapped = *findCell(place);
  if (!tapped.isEmpty()) {
    sounds().playEffect("music/Connect/Connect_choose.mp3");
    return select(&tapped == selected_ ? nullptr : &tapped);
  }
  if (!selected_) return;

  sounds().playEffect("music/Connect/Connect_goal.mp3");
  // Keep the cell first, because select(nullptr) forgets it.
  CellGird& from = *selected_;
  select(nullptr);
  // Only the look is cleared. The value must survive for startTravel, or for the tile to return
  // when the move is blocked.
  from.clearColor();
  inputBlocker_->setVisible(true);
  Places path = APath::findPath(values(), from.place(), place);
  path.empty() ? showBlockedMove(from, tapped) : startTravel(std::move(path));
}

void ConnectLayer::select(CellGird* cell) {
  if (selected_) selected_->settle();
  selected_ = cell;
  if (selected_) selected_->pulse(0.3f, 0.8f, 1);
}

void ConnectLayer::showBlockedMove(CellGird& from, CellGird& to) {
  sounds().playEffect("music/Count_error.mp3");
  BlockedSign* sign = addChild(make<BlockedSign>(from, to), kSignZ);
  for (CellGird* cell : cells_) cell->playWarningAction();
  shakeLayer(*this, 0.5f, {10, 10});
  after(kBlockedTime, "blocked", [this, sign] {
    sign->dismiss();
    for (CellGird* cell : cells_) cell->stopWarningAction();
    inputBlocker_->setVisible(false);
  });
}

// The path has at least two places, since a number moves only to an empty cell. The first is where
// it stands and is left out of pathPoints_.
void ConnectLayer::startTravel(Places path) {
  CellGird& from = *findCell(path.front());
  const int value = from.getCellValue();
  pathPoints_.assign(path.begin() + 1, path.end());
  movingLabel_ = addLooseNumber(from);
  movingLabel_->setColor(colorOfValue(value));
  movingLabel_->run(moveTo(kStepTime, positionOf(pathPoints_.front())));
  every(kStepTime, "travel", [this, value](float dt) { updateMoveLabel(dt, value); });
  every(0.01f, "streak", [this, value] { updateStreak(value); });
  findCell(path.back())->runBlinkAction(value);
  // Comes last: the value and the loose number above are both read from this cell.
  clearCell(from);
}

// Each tick means that the front point has been reached. A path of four places leaves three
// points: two ticks start the next leg and the third sets the number down.
void ConnectLayer::updateMoveLabel(float dt, int value) {
  const Place reached = pathPoints_.front();
  pathPoints_.erase(pathPoints_.begin());
  sounds().playEffect("music/Connect/Connect_move.mp3");
  if (!pathPoints_.empty()) {
    // Uses the time that really passed since the last tick, so that the label keeps pace with the
    // timer.
    movingLabel_->run(moveTo(dt, positionOf(pathPoints_.front())));
    return;
  }
  // Must come before the refresh, as it stops every action on the tile and would stop the new tint
  // too.
  findCell(reached)->stopBlinkAction();
  findCell(reached)->refreshCellValue(value, false);
  std::exchange(movingLabel_, nullptr)->removeFromParent();
  removeChild(kEffectTag);  // the oldest puff; the rest of the trail fades by itself
  stopTimer("travel");
  // updateStreak reads movingLabel_, which is null from here on.
  stopTimer("streak");
  checkMerge(reached);
}

void ConnectLayer::updateStreak(int value) {
  Particles* puff = make<Particles>("image/Connect/effect/cellconnect_tuowei.plist", colorOfValue(value));
  puff->removeWhenFinished();
  addChildAt(puff, movingLabel_->position(), kEffectZ)->setTag(kEffectTag);
}

Label* ConnectLayer::addLooseNumber(const CellGird& from) {
  return addChildAt(makeNumberLabel(std::to_string(from.getCellValue()), 32), from.position(), kLooseNumberZ);
}

// arrival is given only for the first check after a move. Later checks in a chain have none, so a
// move that merges brings no drop, and neither does the check after a drop.
void ConnectLayer::checkMerge(std::optional<Place> arrival) {
  const std::vector<Places> groups = findMergeGroups(values());
  inputBlocker_->setVisible(!groups.empty());
  if (!groups.empty()) {
    float flightTime = 0;
    for (const Places& group : groups) flightTime = merge(group, arrival);
    return after(flightTime + kChainPause, "check", [this] { checkMerge(); });
  }
  if (arrival) addSrandCell();
  // Later than the melons, so that the cells they free count as room.
  after(1, "game over", [this] { checkGameOver(); });
  after(0.1f, "melons", [this] { checkGetWaterMeleon(); });
}

// Answers the seconds until the merged number shows.
float ConnectLayer::merge(const Places& group, std::optional<Place> arrival) {
  const bool holdsArrival = arrival && std::ranges::count(group, *arrival) > 0;
  // The number just moved stays where the player put it. Otherwise the second of the group serves,
  // so a group needs at least two places.
  CellGird* centre = findCell(holdsArrival ? *arrival : group[1]);
  Cells others;
  for (const Place place : group) {
    if (place != centre->place()) others.push_back(findCell(place));
  }
  explodeSurplus(others, centre->position());

  float flightTime = 0;
  for (CellGird* cell : others) {
    flightTime = cell->position().distanceTo(centre->position()) / kMergeSpeed;
    // The loose number copies the value, so it has to be made before the cell is cleared.
    addLooseNumber(*cell)->run(sequence(moveTo(flightTime, centre->position()), removeSelf()));
    clearCell(*cell);
  }
  sounds().playEffect("music/Connect/Connect_ compose.mp3");
  // Four numbers of 4 make one of 16, so the sum is kept and the result is still a power of two,
  // as colorOfValue expects. A larger group yields no more.
  const int merged = kMergeFactor * centre->getCellValue();
  addScore(merged);
  run(sequence(delay(flightTime), call([centre, merged] { centre->refreshCellValue(merged, false); })));
  return flightTime;
}

// Only the nearest three join the centre. The others are lost.
void ConnectLayer::explodeSurplus(Cells& others, Vec2 centre) {
  const auto distance = [centre](const CellGird* cell) { return cell->position().distanceTo(centre); };
  // In a group of six, five surround the centre: the two farthest explode and three remain to fly.
  while (others.size() >= kMergeCount) {
    const auto farthest = std::ranges::max_element(others, {}, distance);
    addParticles(*this, "image/Connect/effect/cellconnect_zha.plist", (*farthest)->position(), kEffectZ)
        ->setTag(kEffectTag);
    clearCell(**farthest);
    others.erase(farthest);
  }
}

// Taps wait until the drop has been checked, or a travelling number could take a cell that is spoken for.
void ConnectLayer::addSrandCell() {
  inputBlocker_->setVisible(true);
  Cells free = emptyCells();
  for (int round = 0; round < kDropShuffles; ++round) shuffle(free);
  const std::vector<int> values = nextRow_->values();
  // With fewer free cells than numbers, only as many as fit are dropped.
  for (std::size_t i = 0; i < std::min(values.size(), free.size()); ++i) {
    run(sequence(delay(kDropInterval * i), call([cell = free[i], value = values[i]] {
                   sounds().playEffect("music/Connect/Connect_refurbish.mp3");
                   cell->refreshCellValue(value, true);
                 })));
  }
  // The pending drops hold copies of their numbers, so the row may change at once.
  nextRow_->srandValue();
  after(kDropTime, "check", [this] { checkMerge(); });
}

void ConnectLayer::checkGetWaterMeleon() {
  for (CellGird* cell : cells_) {
    if (cell->getCellValue() < kMelonValue) continue;
    // 256 pays 2 melons, 512 pays 4 and 1024 pays 8.
    coinLayer().watermelon(cell->position(), cell->getCellValue() / kMelonValue * kMelonsPerValue);
    clearCell(*cell);
  }
  // With nothing left to move, no move would ever bring the next drop.
  if (!busy() && std::ranges::all_of(cells_, &CellGird::isEmpty)) addSrandCell();
}

void ConnectLayer::checkGameOver() {
  if (!emptyCells().empty()) return;
  showBanner(TextId::NoRoomLeft, E_SoundType::Error, kBannerZ, [this] { gameOver(); });
}

void ConnectLayer::gameOver() {
  sounds().playEffect("music/GameFail2.mp3");
  continueOrFinish([this] { Resurrect(); }, [this] { addGameOverLayer(); });
}

// A draw that hits an empty cell does not count, and frees another one into the bargain.
void ConnectLayer::Resurrect() {
  // Only draws that hit a number count, so at least five cells are freed, and more when a draw
  // falls on one already empty.
  for (int freed = 0; freed < kFreedByContinue;) {
    CellGird& drawn = *findCell(randomPlace());
    if (drawn.isEmpty()) {
      clearCell(*findCell(randomPlace()));
    } else {
      clearCell(drawn);
      ++freed;
    }
  }
}

}  // namespace mv::hex_merge

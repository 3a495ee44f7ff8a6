/*
 * Runs a game on the ring board: deals pieces, takes their drops, scores what clears and ends or
 * continues the run. A release goes from onPieceTouch to onTouchEnd, which turns the drop point
 * into a cell and then places, clears, refills the tray and tests for the end. The rules live in
 * board_, while ringSprites_ holds the picture for each cell and ring size, so the two have to
 * change together.
 */
#include "games/board/rings/RingLayer.h"

#include "shell/backdrop/Vista.h"
#include "shell/play/Kit.h"

namespace mv::rings {
namespace {

constexpr float kPitch = 170;
constexpr float kTopRowDrop = 221;  // px below the top of the window
constexpr float kDividerDrop = 714;
constexpr float kTrayDrop = 849;
constexpr float kDropMargin = 50;   // px beyond the outer cells' centres
constexpr float kShakeMargin = 20;  // px, more than the strongest shake moves the layer
constexpr int kTraySlots = 3;
constexpr int kFifthColorFromScore = 40;
constexpr int kBestCombo = 8;
constexpr float kEmptyingInterval = 0.5f;  // s from cell to cell

constexpr int kEffectZ = 10;
constexpr int kPopUpZ = 20;
constexpr int kBannerZ = 999;

constexpr char kThreeRingSound[] = "music/Rings/Rings_three.mp3";

std::optional<int> cellUnder(Vec2 point) {
  const Vec2 fromMiddle = point - cellCentre(cellAt(1, 1));
  if (std::max(std::abs(fromMiddle.x), std::abs(fromMiddle.y)) >= kPitch + kDropMargin) return {};
  const auto nearest = [](float offset) { return static_cast<int>(offset / kPitch + 1.5f); };
  // Rows count downward while y grows upward, hence the minus.
  return cellAt(nearest(fromMiddle.x), nearest(-fromMiddle.y));
}

}  // namespace

Vec2 cellCentre(int cell) {
  const Vec2 topLeft{windowWidth() / 2 - kPitch, windowHeight() - kTopRowDrop};
  // Cell 5 is column 1, row 2: 170 px right of the top left cell and 340 px below it.
  return topLeft + Vec2(cell / kSide, -(cell % kSide)) * kPitch;
}

Scene* RingLayer::createScene() { return Scene::holding(make<RingLayer>()); }

RingLayer::RingLayer() : GameLayer({.state = RunState::Fail}) {
  reseed48FromClock();
  useSkeleton("image/Rings/effect/ring_texiao_1.ExportJson");
  useSkeleton("image/Rings/effect/ring_texiao_3.ExportJson");
  addChild(UniversalLayer::create());
  addChild(make<Vista>(Vista::kLandOnly));  // its balloons and rainbow look too much like rings
  addFloor();
  addScoreBar();
  initData();
  createCircle();
}

void RingLayer::initData() {
  addChildAt(make<Sprite>("image/Rings/rings_board.png"), cellCentre(cellAt(1, 1)));
  for (int cell = 0; cell < kCells; ++cell)
    addChildAt(make<Sprite>("image/Rings/rings_0.png"), cellCentre(cell));
  addChildAt(make<Sprite>("image/Rings/rings_line.png"), {windowWidth() / 2, windowHeight() - kDividerDrop});
  addChildAt(make<Sprite>("image/Rings/rings_tray.png"), {windowWidth() / 2, windowHeight() - kTrayDrop});
}

// Below the tray, and wider than the window, for the whole layer shakes.
void RingLayer::addFloor() {
  Sprite* floor = addChildAt(makeFloor(), {-kShakeMargin, byScreen(12, 170, 62)});
  floor->setScaleX(std::max(1.f, (windowWidth() + 2 * kShakeMargin) / floor->width()));
}

// Deals a full tray. The score is read at each deal, so pieces already out keep their colours when
// it passes 40.
void RingLayer::createCircle() {
  sounds().playEffect("music/Rings/Rings_reset.mp3");
  const int colorCount = score() >= kFifthColorFromScore ? 5 : 4;
  for (int slot = 0; slot < kTraySlots; ++slot) {
    const Vec2 home{cellCentre(cellAt(slot, 0)).x, windowHeight() - kTrayDrop};
    RingPiece* piece = tray_.add(addChild(make<RingPiece>(randomPiece(colorCount), slot, home)));
    piece->onTouch(
        [this, piece](TouchPhase phase, const Touch& touch) { onPieceTouch(*piece, phase, touch.position); });
  }
}

// The piece rides clear of the finger, so an ordinary release counts as a cancelled press.
void RingLayer::onPieceTouch(RingPiece& piece, TouchPhase phase, Vec2 finger) {
  switch (phase) {
    case TouchPhase::Began: startPlay(); return piece.lift(finger);
    case TouchPhase::Moved: return piece.follow(finger);
    case TouchPhase::Ended:
    case TouchPhase::Cancelled: return onTouchEnd(piece, finger + RingPiece::kAboveFinger);
  }
}

void RingLayer::onTouchEnd(RingPiece& piece, Vec2 point) {
  const std::optional<int> cell = cellUnder(point);
  if (emptyingRow_ || !cell || !board_.checkCanUseBlock(piece.rings(), *cell)) {
    piece.goHome();
    sounds().playEffect("music/Rings/Rings_error.mp3");
    return;
  }
  // Clearing comes before the end test because it makes room, and so does the refill, since
  // checkGameOver answers true for an empty tray.
  place(piece, *cell);
  checkDisappear();
  if (tray_.all().empty()) createCircle();
  if (checkGameOver()) gameOver();
}

void RingLayer::place(RingPiece& piece, int cell) {
  // Refers into the piece, so the piece is removed after the last use.
  const Block& rings = piece.rings();
  board_.place(rings, cell);
  for (int size = 0; size < kSizes; ++size) {
    if (!rings.has(size)) continue;
    ringSprites_[cell][size] = addChildAt(makeRing(size, rings.colors[size]), cellCentre(cell));
  }
  piece.removeFromParent();
  sounds().playEffect("music/Rings/Rings_on.mp3");
}

// Scores the ring count times the combo: three rings on the second clearing placement in a row
// earn 3 * 2 = 6. A placement that clears nothing puts the combo back to 1. That also lifts it
// from its initial 0, as the first piece, with two rings at most, completes nothing on an empty
// board.
void RingLayer::checkDisappear() {
  const Clearing clearing = board_.checkDisappear();
  if (clearing.ringCount() == 0) {
    combo_ = 1;
    return;
  }
  for (const Clearing::ClearedLine& line : clearing.lines) showLine(line);
  if (!clearing.lines.empty()) sounds().playEffect("music/Rings/Rings_line.mp3");

  for (const int cell : clearing.oneColorCells) {
    showBurst(cell, kPalette[clearing.removed[cell].colors[0]]);
    collectWatermelon(cellCentre(cell));
  }
  if (!clearing.oneColorCells.empty()) sounds().playEffect(kThreeRingSound);

  // Goes by cell, not by line: a cell where two lines cross must shrink its rings once, for their
  // sprite pointers are null afterwards.
  for (int cell = 0; cell < kCells; ++cell) {
    if (clearing.removed[cell].isClean()) continue;
    const int color = shrinkRings(cell, clearing.removed[cell]);
    addChildAt(make<Particles>("image/Rings/effect/ring_texiao_2.plist", kPalette[color]), cellCentre(cell),
               kEffectZ)
        ->removeWhenFinished();
  }
  award(clearing.ringCount() * combo_);
  sounds().playEffect(format("music/universal/Double_Hit_00%d.mp3", combo_));
  combo_ = std::min(combo_ + 1, kBestCombo);
}

void RingLayer::showLine(const Clearing::ClearedLine& line) {
  // A line from top left to bottom right points at -45 degrees, so the effect is turned by 45.
  const Vec2 along = cellCentre(line.cells[2]) - cellCentre(line.cells[0]);
  addEffect("ring_texiao_1", cellCentre(line.cells[1]), kPalette[line.color])
      ->setRotation(-toDegrees(along.angle()));
}

void RingLayer::showBurst(int cell, Color color) {
  addEffect("ring_texiao_3", cellCentre(cell), color);
  addChildAt(make<Particles>("image/Rings/effect/ring_texiao_4.plist", color), cellCentre(cell), kEffectZ)
      ->removeWhenFinished();
}

Node* RingLayer::addEffect(const std::string& name, Vec2 position, Color color) {
  Node* effect = addChildAt(effects().playOnce(name), position);
  effect->setColor(color);
  return effect;
}

int RingLayer::shrinkRings(int cell, const Block& rings) {
  int color = kNoRing;
  for (int size = 0; size < kSizes; ++size) {
    if (!rings.has(size)) continue;
    // The slot is freed at once, though the sprite still shrinks for 0.1 s, so a new ring can take
    // it. Each ring in `rings` must have a sprite here.
    std::exchange(ringSprites_[cell][size], nullptr)->run(sequence(scaleTo(0.1f, 0), removeSelf()));
    color = rings.colors[size];
  }
  return color;
}

void RingLayer::award(int points) {
  addScore(points);
  doShakeAction(2.5f);
  Node* popUp = addChildAt(CoinLayer::createJifen(points, E_JiFen_Color::Theme2),
                           cellCentre(cellAt(1, 0)) + Vec2(0, 90), kPopUpZ);
  popUp->setScale(0);
  popUp->run(sequence(popIn(0.1f), delay(0.5f), removeSelf()));
}

void RingLayer::doShakeAction(float strength) { run(Shake::rattle({strength, 0})); }

bool RingLayer::checkGameOver() const {
  return !tray_.first([this](const RingPiece& piece) { return board_.fitsAnywhere(piece.rings()); });
}

void RingLayer::gameOver() {
  showBanner(TextId::NoRoomLeft, E_SoundType::Error, kBannerZ,
             [this] { continueOrFinish([this] { Resurrect(); }, [this] { addGameOverLayer(); }); });
}

void RingLayer::addGameOverLayer() {
  sounds().playEffect("music/GameFail.mp3");
  showResult();
}

// Drops wait for the row: an early one could be wiped, or leave the player stuck with no continue left.
void RingLayer::Resurrect() {
  // The cells empty at 0, 0.5 and 1 s, and the last one opens the board again. The new tray can be
  // dragged meanwhile, but onTouchEnd sends its pieces home.
  const int row = randomInt(0, kSide - 1);
  emptyingRow_ = true;
  for (int column = 0; column < kSide; ++column) {
    run(sequence(delay(kEmptyingInterval * column), call([this, column, row] {
                   emptyCell(cellAt(column, row));
                   emptyingRow_ = column < kSide - 1;
                 })));
  }
  for (RingPiece* piece : tray_.all()) piece->removeFromParent();
  createCircle();
}

void RingLayer::emptyCell(int cell) {
  // Reads the board to learn which sprites to shrink, so it has to run before the cell is emptied.
  shrinkRings(cell, board_[cell]);
  board_.empty(cell);
  showBurst(cell, kPalette[random48() % kPalette.size()]);
  sounds().playEffect(kThreeRingSound);
}

}  // namespace mv::rings

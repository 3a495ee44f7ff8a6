/*
 * Joins the tray and the board into a game and keeps the score. When the tray reports a placed
 * piece, its blocks are paid and copied to the board, and a moment later checkGetScore clears and
 * pays the full lines. After that either a new deal is made or a check is timed, and checkFunc
 * offers to continue or finish once no piece fits.
 */
#include "modes/block_board/Mode86.h"

#include "shell/play/Kit.h"

namespace mv::block_board {
namespace {

constexpr char kLandingEffect[] = "1010_tx_fang";
constexpr char kRowEffect[] = "1010_tx_xiaochu1";
constexpr char kColumnEffect[] = "1010_tx_xiaochu2";

constexpr float kScoringDelay = 0.1f;  // s
// Seconds until the game looks whether a move is left.
constexpr float kCheckAfterDeal = 0.5f;
// Longer than the slowest clearing: the last cell of a line is at most 9 cells away and comes free
// after 9 * 0.04 + 0.15 = 0.51 s.
constexpr float kCheckAfterLines = 0.65f;
constexpr float kCheckSoon = 0.04f;

enum Depth { kBoardZ = 1, kSweepZ = 100, kScoreBarZ = 110, kWindowZ = 200 };

Vec2 boardCentre() {
  constexpr float kAboveMiddle = 70;
  constexpr float kShortScreenDrop = 45;
  const float shift = byScreen(30 - kShortScreenDrop, 0.f, 10 - kShortScreenDrop);
  return windowCentre() + Vec2(0, kAboveMiddle + shift);
}

// He repeats his first movement: choosing others by chance would change the deal.
Skeleton* makeOnlooker() {
  Skeleton* hero = effects().createPlayer(true);
  hero->onComplete([hero](const std::string&) { hero->play(0); });
  return hero;
}

// Not part of the board, for the landing effect shows between this and the cells.
void addTable(Node& game) {
  constexpr Vec2 kHeroFromCentre{200, 228};
  for (int slot = 0; slot < kSlotCount; ++slot)
    game.addChildAt(make<Sprite>(themed("image/Mode1010_86/theme_%s/mat.png")), Tray::slotPosition(slot));
  const bool roomForHero = byScreen(false, true, false);
  if (roomForHero) game.addChildAt(makeOnlooker(), boardCentre() + kHeroFromCentre);
  game.addChildAt(make<Sprite>("image/Mode1010_86/board.png"), boardCentre());
}

}  // namespace

Scene* Mode86::createScene() { return Scene::holding(make<Mode86>()); }

Mode86::Mode86() : GameLayer({.offerZ = kWindowZ}) {
  for (const char* effect : {kLandingEffect, kRowEffect, kColumnEffect}) {
    useSkeleton(format("image/Mode1010_86/%s.ExportJson", effect));
  }
  addChild(UniversalLayer::create());
  addTable(*this);
  addScoreBar({.z = kScoreBarZ});
  listen({.began = [this](const Touch&) { return onTouchBegan(); },
          .moved = [this](const Touch&) { onTouchMove(); },
          .ended = [this](const Touch&) { onTouchEnd(); }});
  Wbody();
}

void Mode86::Wbody() {
  if (const int saved = getScoreFromUserdefault()) setScore(saved);
  // The board is built before the tray, which keeps a reference to it and asks it for targets.
  board_ = addChildAt(make<Board>([this](Vec2 melon) { collectWatermelon(melon); }), boardCentre(), kBoardZ);
  board_->initChessData();
  Tray::Handlers handlers{
      .touched = [this] { startPlay(); },
      .landed = [this](const CreateMonsterData& piece) { showLanding(piece); },
      .placed = [this](const CreateMonsterData& piece, Cell target) { pieceDataChange(piece, target); }};
  tray_ = addChild(make<Tray>(*board_, std::move(handlers)), kBoardZ);
  deal();
}

bool Mode86::onTouchBegan() {
  startPlay();
  return true;
}

void Mode86::deal(bool singleCellFirst) {
  tray_->initDownLayerData(singleCellFirst);
  checkAfter(kCheckAfterDeal);
}

// Runs before the piece is placed, while its blocks still exist and lie over their cells.
void Mode86::showLanding(const CreateMonsterData& piece) {
  for (const Sprite* block : piece.cells) {
    addChildAt(effects().playOnce(kLandingEffect), block->worldPosition())
        ->setColor(piece.node->tintOf(*block));
  }
}

void Mode86::pieceDataChange(const CreateMonsterData& piece, Cell target) {
  // Each block of the piece pays one point, whether or not a line is filled.
  rushScore(static_cast<int>(piece.offsets.size()));
  board_->place(piece, target);
  ++unscoredPlacements_;
  // The tray marks the piece as gone only after this handler returns. The delay lets checkGetScore
  // see that, or the last piece would still count and no new deal would follow. The offsets are
  // copied so that the call doesn't lean on the tray's record.
  run(sequence(delay(kScoringDelay),
               call([this, offsets = piece.offsets, target] { checkGetScore(offsets, target); })));
}

void Mode86::checkGetScore(const Offsets& offsets, Cell target) {
  --unscoredPlacements_;
  // The lines are all found before the first is cleared, because their number sets what each of
  // them pays.
  const std::vector<Line> lines = board_->grid().fullLines(offsets, target);
  for (const Line& line : lines) {
    sounds().playEffect("music/1010/1010_list.mp3");
    showSweep(line);
    board_->changePieceState(line);
    // Two lines at once bring 15 twice, 30 in all.
    rushScore(pointsPerLine(static_cast<int>(lines.size())));
  }

  // While pieces are left there is no deal, only a check whether one of them still fits. It waits
  // longer when cells are about to come free.
  if (!tray_->isEmpty()) return checkAfter(lines.empty() ? kCheckSoon : kCheckAfterLines);
  // The deal reads its shapes from the store, so without this it would bring the last three again.
  clearDownLayerData();
  deal();
}

// A row is swept from its left edge, a column from its top.
void Mode86::showSweep(const Line& line) {
  const bool row = line.kind == Line::Kind::Row;
  // The stored positions are cell centres, so half a cell is taken off to reach the row's left
  // edge or added to reach the column's top. As y counts upwards, the top cell has the highest
  // index.
  const Vec2 start = row ? board_->worldPositionOf(line.cell(0)) - Vec2(kCellSize / 2, 0)
                         : board_->worldPositionOf(line.cell(kBoardSide - 1)) + Vec2(0, kCellSize / 2);
  Skeleton* sweep = addChildAt(effects().playOnce(row ? kRowEffect : kColumnEffect), start, kSweepZ);
  sweep->onComplete([sweep](const std::string& movement) { animationEvent(*sweep, movement); });
}

// A line effect goes once its sweep has been played.
void Mode86::animationEvent(Skeleton& effect, const std::string& movement) {
  if (movement == "heng" || movement == "shu" || movement == "1") effect.removeFromParent();
}

void Mode86::rushScore(int points) { setScore(saturatingSum(score(), points)); }

// There is one pending check at most, so a game cannot end twice.
void Mode86::checkAfter(float seconds) {
  after(seconds, "check", [this] { checkFunc(); });
}

void Mode86::checkFunc() {
  // Cells that are about to come free must not count against the player.
  if (unscoredPlacements_ > 0 || board_->isClearing()) return checkAfter(kCheckSoon);
  // Nothing is timed here. The next placement or deal starts the next check.
  if (tray_->hasMove()) return;

  tray_->shakePieces();
  sounds().playEffect("music/Card_error.mp3");
  showBanner(TextId::NoRoomLeft, E_SoundType::Error, kWindowZ,
             [this] { continueOrFinish([this] { recoveryGame(); }, [this] { gameOver(); }); });
}

void Mode86::gameOver() { showResult(); }

// The stored shapes are the ones that did not fit, so they are cleared before the deal. The first
// slot then gets a single cell, which fits as long as one cell is empty.
void Mode86::recoveryGame() {
  clearDownLayerData();
  deal(/*singleCellFirst=*/true);
}

}  // namespace mv::block_board

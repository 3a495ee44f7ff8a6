/*
 * Plays tiles against a draining clock: update takes time off the budget, and once that is spent
 * play halts and a banner leads to Win. A touch is matched to the current tile or to the one
 * resting on it. Moved brings the rows down by one, wins back time at every tenth tap and deals
 * tiles that have left the window again at the top.
 */
#include "modes/timed_tiles/Mode9.h"

#include "shell/play/Kit.h"
#include "shell/score_bar/TimeBar.h"

namespace mv::timed_tiles {
namespace {

using tile_rows::rowHeight;

constexpr tile_rows::BoardStyle kStyle{.blockZ = 3,
                                       .popUpZ = 2,
                                       .flyingMelon = "image/universal/universal_coin.png",
                                       .flyingMelonZ = 0,
                                       .plainSounds = "music/ModeArcade/Eat_01_00%d.mp3",
                                       .plainSoundCount = 3,
                                       .hintPulsesAfterContinue = true};

enum Depth { kTimeBarZ = 99, kBannerZ = 200 };
constexpr float kHitMargin = 150;      // px
constexpr float kBoundaryMargin = 30;  // px; this near the row's edges, a wrong lane is forgiven
constexpr float kStepSeconds = 0.15f;
constexpr float kShakeStrength = 2.5f;
constexpr int kMelonPercent = 10;
constexpr int kTilesPerCheckpoint = 10;

// Whether a height is less than `margin` outside the place where the current row comes to rest.
bool nearCurrentRow(float y, float margin) {
  // With rows of 200 px a margin of 150 gives 50 to 550, and one of -30 narrows the row to 230 to
  // 370.
  return rowHeight() - margin < y && y < 2 * rowHeight() + margin;
}

}  // namespace

Scene* Mode9::createScene() { return Scene::holding(make<Mode9>()); }

Mode9::Mode9() : TileRowsGame(kStyle) {
  CoinLayer& bar = addScoreBar({.clock = true});
  addSky();
  startVoice();
  Wbody();
  bar.hideClock();
  timeBar_ = addChildAt(make<TimeBar>("image/universal/time.png"),
                        bar.child(CoinLayer::kClockIconTag)->worldPosition(), kTimeBarZ);
}

void Mode9::Wbody() { CreateTiles(); }

void Mode9::update(float dt) {
  Timed(dt);
  advanceVoice(dt);
}

void Mode9::Timed(float dt) {
  time_.drain(dt);
  setArticleTime();
  if (!time_.isSpent()) return;
  // A spent budget stays spent, so play must halt, or another update would come here again.
  haltPlay();
  showBanner(TextId::TimeUp, E_SoundType::Error, kBannerZ, [this] { Win(); });
}

void Mode9::setArticleTime() { timeBar_->setFraction(time_.fraction()); }

// Moves land exactly, so a row at rest can be told by comparing its y.
void Mode9::onTouchBegan(Vec2 point) {
  Tile* current = currentTile();
  if (!current || point.y > 3 * rowHeight()) return;

  if (!current->reachesX(point.x, kHitMargin)) {
    if (!nearCurrentRow(point.y, -kBoundaryMargin)) return;
    wrongTap(point.x);
    return shakeScene(kShakeStrength);
  }

  const bool atRest = current->y() == rowHeight();
  // Whole positions are compared, so this tile is in the same lane and the reach test above holds
  // for it too.
  Tile* upper = atRest ? tileRestingOn(*current) : nullptr;
  // With rows of 200 px a touch up to 350 goes to the current tile. One at 380 goes to the upper
  // tile if there is one, and otherwise still to the current one by the last test.
  if (atRest && point.y <= rowHeight() + kHitMargin) {
    take(*current, *current);
  } else if (upper && point.y > upper->y() - kHitMargin) {
    take(*current, *upper);
  } else if (nearCurrentRow(point.y, kHitMargin)) {
    take(*current, *current);
  }
}

void Mode9::shakeScene(float strength) { run(Shake::rattle({0, strength})); }

// None while the next tile has yet to start down.
Tile* Mode9::currentTile() const {
  for (Tile* tile : rows()) {
    if (tile->hasBlock() && tile->y() < 2 * rowHeight()) return tile;
  }
  return nullptr;
}

Tile* Mode9::tileRestingOn(const Tile& lower) const {
  for (Tile* tile : rows()) {
    if (tile->position() == lower.position() + Vec2(0, rowHeight())) return tile;
  }
  return nullptr;
}

void Mode9::Moved() {
  // With 1.2 s left the tenth tap gives back 3 and makes 4.2. The twentieth gives 2.8, and the
  // total is held to 5.
  if (time_.countTap()) sounds().playEffect("music/ModeArcade/Marblechip_time.mp3");
  TileRowsGame::Moved();
  for (Tile* tile : rows()) {
    tile->run(moveBy(kStepSeconds, {0, -rowHeight()}));
    if (!tile->isBelowWindow()) continue;
    tile->kind() == Tile::Kind::Ground ? tile->removeFromParent() : reuseAtTop(*tile);
  }
}

// The moves under way go on from the new place.
void Mode9::reuseAtTop(Tile& tile) {
  // The tile goes up by a whole number of rows, so it stays in step with the others even halfway
  // through a move.
  tile.setPosition({tile_rows::randomLaneX(), tile.y() + kFirstTiles * rowHeight()});
  refill(tile, randomInt(1, 100) <= kMelonPercent ? Tile::Kind::Melon : Tile::Kind::Plain);
  if (++tilesDealt_ % kTilesPerCheckpoint == 0) tile.addCheckpointLine();
}

void Mode9::recoveryGame() {
  // Must come before play resumes, or the spent budget would end it at once. The tap count and the
  // shrunken refills carry on as they were.
  time_.fillUp();
  setArticleTime();
  TileRowsGame::recoveryGame();
}

}  // namespace mv::timed_tiles

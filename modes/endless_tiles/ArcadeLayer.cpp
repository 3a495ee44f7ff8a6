/*
 * Runs an endless game of tiles that slide down a little faster with each step. An update moves
 * the rows, replaces a tile that has left the window, and ends play if that tile still had a plain
 * block. A touch takes a block, sets off a bomb or counts as a wrong tap. A miss and a bomb both
 * halt play first and finish through winAfter once their effect has had its time.
 */
#include "modes/endless_tiles/ArcadeLayer.h"

#include "shell/play/Kit.h"

namespace mv::endless_tiles {
namespace {

constexpr tile_rows::BoardStyle kStyle{.blockZ = 1,
                                       .popUpZ = 1,
                                       .flyingMelon = kWatermelonPicture,
                                       .flyingMelonZ = 101,
                                       .plainSounds = "music/ModeArcade/Eat_02_00%d.mp3",
                                       .plainSoundCount = 2,
                                       .hintPulsesAfterContinue = false};

constexpr float kStartSpeed = 15;     // px a step
// After 200 steps the speed has grown by 1, from 15 to 16 px a step.
constexpr float kSpeedGain = 0.005f;  // each step, without a limit
constexpr float kHitMargin = 100;     // px
constexpr float kMissSeconds = 1.2f;
constexpr float kBombSeconds = 1.3f;
constexpr int kBlastZ = 200;

// Melons, bombs and tiles without a block may leave the window unpunished.
bool mustBeTapped(const Tile& tile) { return tile.hasBlock() && tile.kind() == Tile::Kind::Plain; }

// A melon is a little rarer in place of a melon or a bomb that was let pass.
Tile::Kind drawKindAfter(const Tile& old) {
  // After a tile without a block 1 to 8 gives a melon, otherwise only 1 to 5, and 6 to 8 then
  // falls through to a plain tile. A bomb comes at 9 to 16 in both cases.
  const int percent = randomInt(1, 100);
  if (percent <= (old.hasBlock() ? 5 : 8)) return Tile::Kind::Melon;
  return percent >= 9 && percent <= 16 ? Tile::Kind::Bomb : Tile::Kind::Plain;
}

}  // namespace

Scene* ArcadeLayer::createScene() { return Scene::holding(make<ArcadeLayer>()); }

ArcadeLayer::ArcadeLayer() : TileRowsGame(kStyle), speed_(kStartSpeed) {
  useSkeleton("image/FishFist/dayu_zhadan.ExportJson");
  addScoreBar();
  startVoice();
  Wbody();
}

void ArcadeLayer::Wbody() {
  addSky();
  CreateTiles();
}

void ArcadeLayer::update(float dt) {
  AutoMoved();
  advanceVoice(dt);
}

void ArcadeLayer::AutoMoved() {
  std::vector<Tile*> tiles = rows();
  for (Tile* tile : tiles) tile->shift({0, -speed_});
  speed_ += kSpeedGain;

  std::ranges::reverse(tiles);
  for (Tile* tile : tiles) {
    if (!tile->isBelowWindow()) continue;
    // Returning here means that at most one tile is replaced in a step.
    if (!mustBeTapped(*tile)) return recycle(*tile);
    miss(*tile);
  }
}

void ArcadeLayer::recycle(Tile& old) {
  constexpr int kRowsOnBoard = kFirstTiles + 1;  // the ground's place is taken by a tile too
  // The new tile goes as many tile heights above the old one as there are rows, which keeps the
  // rows evenly spaced. Its place and kind are read from the old tile, so that one is removed
  // last.
  addTile(old.y() + kRowsOnBoard * old.height(), drawKindAfter(old));
  old.removeFromParent();
}

// The board slides back to show what was missed.
void ArcadeLayer::miss(Tile& missed) {
  haltPlay();
  sounds().failUhOh();
  // The same shift is given to each row, so their spacing holds. If the missed tile is at y =
  // -180, they all move up by 180 and it ends at 0.
  for (Tile* tile : rows()) tile->run(easeSineOut(moveBy(0.15f, {0, -missed.y()})));
  missed.run(blink(kMissSeconds, 8));
  winAfter(kMissSeconds);
}

void ArcadeLayer::onTouchBegan(Vec2 point) {
  bool nearATile = false;
  std::optional<float> touchedRowY;
  for (Tile* tile : rows()) {
    // The row is matched without a margin, so it stays unset if the point lies in none. The tap
    // itself is judged more kindly, up to 100 px outside a tile.
    if (tile->reachesY(point.y, 0)) touchedRowY = tile->y();
    if (!tile->reachesX(point.x, kHitMargin) || !tile->reachesY(point.y, kHitMargin)) continue;
    // The first tile in reach that has a block settles the touch, even if an empty one was nearer.
    if (tile->hasBlock()) return tile->kind() == Tile::Kind::Bomb ? explode(*tile) : take(*tile, *tile);
    // A tap near a tile whose block is gone does nothing, but it is not a wrong tap either.
    nearATile = true;
  }
  if (!nearATile) wrongTap(point.x, touchedRowY);
}

void ArcadeLayer::explode(Tile& bomb) {
  bomb.removeBlock();
  haltPlay();
  sounds().AircraftCollisionBomb();
  addChildAt(effects().playOnce("dayu_zhadan"), bomb.centre(), kBlastZ)->setScale(1.5f);
  winAfter(kBombSeconds);
}

// A hint goes to the tiles that would end the game if missed, so not to a melon or a bomb.
bool ArcadeLayer::canCarryHint(const Tile& tile) const { return mustBeTapped(tile); }

}  // namespace mv::endless_tiles

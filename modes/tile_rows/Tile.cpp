/*
 * Builds the child nodes that a tile shows, and derives lane and row sizes from the window. Both
 * fills empty the tile first, so one node can serve again as another kind. The block's tag is the
 * only record of whether it is still there; the kind stays as it was after the block goes.
 */
#include "modes/tile_rows/Tile.h"

#include "shell/play/Kit.h"

namespace mv::tile_rows {
namespace {

constexpr int kCheckpointZ = 1;

Sprite* makeTilePicture(const char* name) {
  return make<Sprite>(format("image/ModeArcade/Marblevane_%s_%s.png", byScreen("ip4", "ip5", "pad"), name));
}

const char* blockName(Tile::Kind kind) {
  if (kind == Tile::Kind::Bomb) return "Bomb";
  return kind == Tile::Kind::Melon ? "Kuai_2" : "Kuai_1";
}

Sprite* makeScenery(const char* name, Vec2 anchor) {
  return makeSprite(themed("image/universal/theme_%s/universal_") + name + ".png", anchor);
}

}  // namespace

float laneWidth() { return windowWidth() / kLanes; }

float rowHeight() { return windowHeight() / kRowsInView; }

float randomLaneX() { return getRandomNumber(0, kLanes) * laneWidth(); }

Tile::Tile() { setSize({laneWidth(), rowHeight()}); }

void Tile::fill(Kind kind, int blockZ) {
  // This also clears bursts and a checkpoint line hung on the tile, so a line has to be added
  // after the fill.
  removeAllChildren();
  kind_ = kind;
  addChildAt(makeTilePicture(blockName(kind)), size().centre(), blockZ)->setTag(kBlockTag);
  addChildAt(makeTilePicture("Kuai_3"), size().centre(), blockZ - 1);
}

void Tile::fillWithGround() {
  constexpr Vec2 kFoot{0.5f, 0};
  removeAllChildren();
  kind_ = Kind::Ground;
  // The turf hangs from the tile's top edge, and the scenery is placed on the turf from its own
  // surface height.
  Sprite* turf = addChildAt(makeScenery("Floor_2", {0, 1}), {0, height()}, 1);
  const float surface = turf->height();
  turf->addChildAt(makeScenery("cao_1", kFoot), {laneWidth(), surface}, 1);
  turf->addChildAt(makeScenery("cao_2", kFoot), {3 * laneWidth(), surface}, 1);
  turf->addChildAt(makeScenery("Hill_1", kFoot), {2 * laneWidth(), surface});
  turf->addChildAt(makeScenery("Floor_1", {0.5f, 1}), {turf->width() / 2, surface}, -1);
}

void Tile::addCheckpointLine() {
  constexpr float kLineInWindowWidths = 10;
  Sprite* line = make<Sprite>("image/universal/universal_Checkpoint_1.png");
  addChildAt(line, {-windowWidth(), height()}, kCheckpointZ);
  // A picture without width keeps its scale, which avoids a division by zero.
  if (line->width() > 0) line->setScaleX(kLineInWindowWidths * windowWidth() / line->width());

  for (const bool onRight : {true, false}) {
    Sprite* flag = make<Sprite>("image/universal/universal_Checkpoint_2.png");
    const float inset = flag->width() / 2 - 1;
    // Taking away the tile's x turns a window position into one within the tile. In a window 400
    // wide, a flag 42 wide on a tile at 100 has an inset of 20, so the right one goes to 280.
    addChildAt(flag, {(onRight ? windowWidth() - inset : inset) - x(), height()}, kCheckpointZ);
    flag->setFlippedX(onRight);
  }
}

}  // namespace mv::tile_rows

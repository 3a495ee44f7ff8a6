/*
 * Loads one cave layout and gathers its walls, hazards and optional pick-up into `items_`, which
 * isDead() then tests against the helicopter's box. The layout's tags serve only to find the
 * parts; after that an item's tag is its Kind. `items_` holds plain pointers to nodes in the
 * section's tree, so an item must not be removed while the section is in use.
 */
#include "games/action/cave_copter/HellyCopterCSB.h"

#include "core/util/Collision.h"
#include "engine/layout/Layout.h"
#include "shell/play/Kit.h"
#include "shell/score_bar/CoinLayer.h"

namespace mv::cave_copter {
namespace {

constexpr int kWallGroupTag = 0;
constexpr int kFirstHazardTag = 17;
constexpr int kLastOptionalHazardTag = 29;
constexpr int kLastObstacleTag = 99;
constexpr Vec2 kHazardInset{10, 0};

std::string layoutPath(int number) {
  return themed("theme/HellyCopter/%s/") + format("HellyCopter_%02d.csb", number);
}

}  // namespace

HellyCopterCSB::HellyCopterCSB(int number, bool withPickUp)
    : root_(addChild(make<Layout>(layoutPath(number)))), respawnAnchor_(root_->child(kRespawnTag)) {
  findWalls();
  findHazards();
  if (withPickUp) addPickUp();
}

void HellyCopterCSB::findWalls() {
  const Node* group = root_->child(kWallGroupTag);
  if (!group) return;
  // Wall tags run without a gap from 1, so the first one missing ends the search.
  for (int tag = 1; tag <= kLastObstacleTag; ++tag) {
    auto* wall = group->child<Sprite>(tag);
    if (!wall) return;
    addItem(*wall, kWall);
  }
}

void HellyCopterCSB::findHazards() {
  for (int tag = kFirstHazardTag; tag <= kLastObstacleTag; ++tag) {
    // Tags 17 to 29 may have gaps; from 30 on the first missing tag ends the search.
    if (tag > kLastOptionalHazardTag && !root_->child(tag)) return;
    if (auto* hazard = root_->child<Sprite>(tag)) addItem(*hazard, kHazard);
  }
}

// One section in five has a watermelon, and one in five a star.
void HellyCopterCSB::addPickUp() {
  const int draw = randomInt(1, 10);
  if (draw > 4) return;
  const Node* place = root_->child(randomInt(kFirstPickUpTag, kLastPickUpTag));
  if (!place) return;

  const Kind kind = draw <= 2 ? kWatermelon : kStar;
  Sprite* pickUp = make<Sprite>(kind == kWatermelon ? kWatermelonPicture : kStarPicture);
  addChildAt(pickUp, place->position(), 1)->run(bobbing(1, 20));
  addItem(*pickUp, kind);
}

void HellyCopterCSB::addItem(Node& item, Kind kind) {
  // Overwrites the layout's tag. The searches are not misled, since they count upwards and the new
  // tags, 1 for a wall and 2 for a hazard, are not looked up again.
  item.setTag(kind);
  items_.push_back(&item);
}

Vec2 HellyCopterCSB::respawnPoint() const {
  // Without an anchor the run starts at the middle of the section, on its centre line.
  return respawnAnchor_ ? respawnAnchor_->position() : Vec2(kWidth / 2, 0);
}

HellyCopterCSB::Kind HellyCopterCSB::isDead(const Node& hitBox) {
  // The helicopter flies in the left half of the window, so a section that begins beyond the
  // middle needs no test.
  if (worldPosition().x > windowWidth() / 2) return kNothing;
  for (Node* item : items_) {
    const auto kind = static_cast<Kind>(item->tag());
    if (!spriteCollision(&hitBox, item, {}, kind == kHazard ? kHazardInset : Vec2())) continue;
    // Walls and hazards come before the pick-up in `items_`, so a crash returns before a pick-up
    // touched in the same step is collected.
    if (kind == kWall || kind == kHazard) return kind;
    if (item->visible()) collect(*item);
  }
  return kNothing;
}

// A star only sparkles: the score is the time flown.
void HellyCopterCSB::collect(Node& pickUp) {
  // Hidden and not removed: `items_` still points to it, and isDead() skips it from now on.
  pickUp.setVisible(false);
  if (pickUp.tag() == kWatermelon) {
    coinLayer_->watermelon(pickUp.worldPosition(), 1);
  } else {
    coinLayer_->collisionStar(pickUp.worldPosition());
  }
}

}  // namespace mv::cave_copter

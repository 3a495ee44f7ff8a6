/*
 * Loads a numbered layout and turns its sprites into spinning obstacles or bobbing pick-ups, going
 * by the tag each one carries. The constructor walks the children once: in the edge set they are
 * first moved to the sides, then the sprites get their pictures, actions and bodies. The tags stay
 * in use afterwards, as crowds() and the game tell the items apart by them.
 */
#include "games/physics/mirror_runners/ObstacleSet.h"

#include "engine/physics/Body.h"
#include "shell/play/Kit.h"

namespace mv::mirror_runners {
namespace {

constexpr int kEdgeSet = 10;  // its items stand against the sides, however wide the window
constexpr int kWatermelonPercent = 11;
constexpr float kElbowRoom = 150;  // px

// Categories 3, 7 and 9 share their lowest bit, so a runner's touch is reported, while 128 and
// 1024 have no bit in common with them and nothing is pushed.
constexpr Masks kObstacleMasks{ObstacleSet::kObstacleCategory, ObstacleSet::kObstacleCategory, 128};
constexpr Masks kPickupMasks{ObstacleSet::kPickupCategory, ObstacleSet::kPickupCategory, 1024};

void moveToEdge(Node& item) {
  // Positions count from the centre line: in a window 640 wide, an item 100 wide goes to -270 or
  // 270, its outer edge on the side.
  const float reach = (windowWidth() - item.width()) / 2;
  item.setX(item.x() <= 0 ? -reach : reach);
}

void makeObstacle(Sprite& item, int picture, bool square) {
  item.setPicture(themed("image/universal/theme_%s/") + format("universal_Bullet_%d.png", picture));
  item.run(forever(rotateBy(0.2f, 90)));
  attachBody(item, square ? Shape::box(item.size()) : Shape::circle(item.width() / 2), kObstacleMasks);
}

void makePickup(Sprite& item, const char* picture) {
  item.setPicture(picture);
  item.run(bobbing(1, 20));
  attachBody(item, Shape::circle(item.width() / 2), kPickupMasks);
}

void makeWatermelon(Sprite& item) {
  makePickup(item, kWatermelonPicture);
  item.addChild(make<Sprite>(kWatermelonPicture), 2, ObstacleSet::kWatermelon)
      ->setPosition(item.size().centre());
  // Replaces the star's tag, by which the game later knows a watermelon.
  item.setTag(ObstacleSet::kWatermelon);
}

}  // namespace

ObstacleSet::ObstacleSet(int number) : Layout(format("theme/zaga_daoju/zaga_daoju_%d.csb", number)) {
  for (Node* child : children()) {
    if (number == kEdgeSet) moveToEdge(*child);
    if (auto* item = dynamic_cast<Sprite*>(child)) furnish(*item);
  }
}

bool ObstacleSet::crowds(const Node& runner) const {
  return std::ranges::any_of(children(), [&](const Node* item) {
    // Stars and watermelons have tags 10 to 12 and so don't count.
    return item->tag() < kStar && item->worldPosition().distanceTo(runner.worldPosition()) < kElbowRoom;
  });
}

void ObstacleSet::furnish(Sprite& item) {
  // Drawn for each sprite, though only stars use it: 0 to 10 out of 0 to 99 makes 11 in 100.
  const bool lucky = random48() % 100 < kWatermelonPercent;
  switch (item.tag()) {
    case kBurr: return makeObstacle(item, 1, false);
    case kRoundSpinner: return makeObstacle(item, 3, false);
    case kSquareSpinner: return makeObstacle(item, 3, true);
    case kStar:
    case kOtherStar: return lucky ? makeWatermelon(item) : makePickup(item, kStarPicture);
    default: return;
  }
}

}  // namespace mv::mirror_runners

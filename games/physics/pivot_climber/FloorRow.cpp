/*
 * Builds a storey at random on construction: two floor pieces with a hole between them, one
 * turning obstacle, and a pick-up only if the obstacle came out near a side. Each part is a direct
 * child with its own body, which lets clearBelow() judge and remove it by itself. Widths follow
 * the window, so a row fits just the window size it was built for.
 */
#include "games/physics/pivot_climber/FloorRow.h"

#include "games/physics/pivot_climber/Bodies.h"
#include "shell/play/Kit.h"

namespace mv::pivot_climber {
namespace {

constexpr float kFloorThickness = 30;
constexpr float kEndPlateWidth = 12;  // px, of its picture
constexpr int kShortestLeftPiece = 150;
constexpr int kNarrowestHole = 250;
constexpr int kWidestHole = 300;
constexpr int kScatter = 100;  // px up or down
constexpr float kPickupDistance = 200;
constexpr float kPickupRadius = 30;

struct Obstacle {
  const char* picture;
  float turnSeconds;
  Shape (*shape)(Size picture);
};

constexpr Obstacle kObstacles[] = {
    {"image/universal/theme_%s/universal_Bullet_1.png", 2,
     [](Size picture) { return Shape::circle(0.4f * picture.width); }},
    {"image/universal/theme_%s/universal_Obstacle_1.png", 2,
     [](Size picture) { return Shape::box(picture * 0.7f); }},
    {"image/universal/theme_%s/universal_Obstacle_2.png", 4,
     [](Size picture) {
       // A picture of 100 by 100 gives a half of {40, 40}: a triangle with its base from -40 to 40
       // and its tip at {0, 40}.
       const Vec2 half = (picture * 0.8f).centre();
       return Shape::polygon({-half, {0, half.y}, {half.x, -half.y}});
     }},
};

// The anchor also tells which piece this is: at x = 0 it is the left one, with the hole at its
// right end, otherwise the right one. A left piece 200 wide gets its plate at 188.
Node* makeFloorPiece(float width, Vec2 anchor) {
  Sprite* piece = makeSprite(themed("image/universal/theme_%s/universal_Floor_2.png"), anchor);
  piece->setTextureRect({0, 0, width, kFloorThickness});
  // Bare turf is lost against the pale skies.
  piece->addChild(makeSprite(themed("theme/climber/theme_%s/girder.png"), {0, 0}))
      ->setTextureRect(piece->textureRect());
  // The end beside the hole gets a plate, where the stripes would be cut off.
  const float holeEnd = anchor.x == 0 ? width - kEndPlateWidth : 0;
  piece->addChildAt(makeSprite(themed("theme/climber/theme_%s/girder_end.png"), {0, 0}), {holeEnd, 0});
  attachBody(*piece, Shape::box(piece->size()), kMasks);
  return piece;
}

int scatter() { return randomInt(-kScatter, kScatter); }

}  // namespace

FloorRow::FloorRow() {
  addFloor();
  const int width = static_cast<int>(windowWidth());
  Node* obstacle = addChild(createBox());
  obstacle->setRotation(randomInt(0, 360));
  // Rows are two thirds of the window's height apart, so this is halfway to the next floor.
  obstacle->setPosition({randomInt(width / 6, 5 * width / 6), windowHeight() / 3});

  const bool atLeft = obstacle->x() < windowWidth() / 3;
  // In a window 600 wide the obstacle's x runs from 100 to 500, and from 200 to 400 there is no
  // pick-up. Elsewhere the pick-up goes 200 px towards the middle, where there is room.
  if (!atLeft && obstacle->x() <= windowWidth() * 2 / 3) return;
  obstacle->shift({0, scatter()});
  const Vec2 beside{atLeft ? kPickupDistance : -kPickupDistance, scatter()};
  addChildAt(createWatermelon(), obstacle->position() + beside);
}

void FloorRow::addFloor() {
  const int left = randomInt(kShortestLeftPiece, static_cast<int>(windowWidth() / 2));
  const int hole = randomInt(kNarrowestHole, kWidestHole);
  addChild(makeFloorPiece(left, {0, 0}));
  // The right piece takes what remains, at least half the window's width less 300 px, so the
  // window has to be wider than 600 px.
  addChildAt(makeFloorPiece(windowWidth() - left - hole, {1, 0}), {windowWidth(), 0});
}

Node* FloorRow::createBox() {
  const Obstacle& kind = kObstacles[randomInt(1, std::ssize(kObstacles)) - 1];
  Node* obstacle = make<Sprite>(themed(kind.picture));
  attachBody(*obstacle, kind.shape(obstacle->size()), kMasks);
  obstacle->run(forever(rotateBy(kind.turnSeconds, 360)));
  return obstacle;
}

// Only the picture bobs; the body stays put.
Node* FloorRow::createWatermelon() {
  const bool watermelon = randomInt(1, 2) == 1;
  Node* pickup = make<Node>();
  attachBody(*pickup, Shape::circle(kPickupRadius), kMasks, watermelon ? kWatermelonTag : kStarTag);
  pickup->addChild(make<Sprite>(watermelon ? kWatermelonPicture : kStarPicture))->run(bobbing(0.5f, 50));
  return pickup;
}

void FloorRow::clearBelow(float windowY) {
  for (Node* thing : children()) {
    // Each part goes by its own height, so a row across the limit may lose its floor and keep its
    // obstacle. Removal waits for the end of the sequence and leaves the list alone during this
    // loop.
    if (thing->worldPosition().y < windowY) thing->run(sequence(scaleTo(0.3f, 0.001f), removeSelf()));
  }
}

}  // namespace mv::pivot_climber

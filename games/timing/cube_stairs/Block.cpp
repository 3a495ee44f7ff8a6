/*
 * Builds a block from its stage and changes it as the game goes on. Opacity doubles as state: a
 * hole has opacity 0, which isSolid() reads, so the fade in boxShowAction() also turns a hole into
 * ground.
 */
#include "games/timing/cube_stairs/Block.h"

#include "games/timing/cube_stairs/QubesData.h"
#include "shell/play/Kit.h"

namespace mv::cube_stairs {
namespace {
constexpr float kHoleScale = 0.2f;
constexpr float kFillSeconds = 0.2f;
constexpr float kSecondsBetweenRows = 0.04f;
}  // namespace

Block::Block(int stage, const std::string& obstaclePicture)
    : Sprite(themed("image/Qubes/%s/Qubes_block_2_1.png")) {
  if (stage == kWithObstacle) carry(createPolka(obstaclePicture), kObstacle);
  if (stage == kHole) {
    setOpacity(0);
    setScale(kHoleScale);
  }
}

Sprite* Block::createPolka(const std::string& picture) {
  Sprite* obstacle = make<Sprite>(picture);
  obstacle->setFlippedX(randomInt(1, 2) == 1);
  return obstacle;
}

void Block::carry(Sprite* item, Item kind) {
  item->setAnchor({0.5f, 0});
  // The tag is how hidePickups() and boxShowAction() later find the item among the children.
  addChildAt(item, standingPoint())->setTag(kind);
}

void Block::hidePickups() {
  for (Node* item : children()) {
    if (item->tag() == kStar || item->tag() == kOrange || item->tag() == kWatermelon) item->setVisible(false);
  }
}

void Block::takeLanding() {
  const Action dip = moveBy(0.05f, {0, -10});
  run(sequence(dip, dip.reversed()));
  setPicture(themed("image/Qubes/%s/Qubes_block_2_2.png"));
}

Action Block::boxShowAction(int index) {
  // The obstacle is looked up when the action runs, so one action suits blocks with and without
  // one.
  const Action clearObstacle = callWithNode([](Node& block) {
    if (Node* obstacle = block.child(kObstacle)) obstacle->run(fadeOut(kFillSeconds));
  });
  // With index 3 a block waits 0.12 s and is whole at 0.32 s.
  return sequence(delay(kSecondsBetweenRows * index),
                  together(scaleTo(kFillSeconds, 1), fadeIn(kFillSeconds), clearObstacle));
}

}  // namespace mv::cube_stairs

/*
 * Puts a gauge with a solid board on either side of the court and finds the pair again by tag, so
 * no pointers are kept. The board is a child of its gauge and leaves with it. Remove the old pair
 * before adding another, since both would carry the same tags.
 */
#include "games/physics/basketball/SideBoards.h"

#include "engine/nodes/Progress.h"
#include "engine/scene/Stage.h"
#include "games/physics/basketball/Depths.h"
#include "games/physics/basketball/Masks.h"

namespace mv::basketball {
namespace {

struct Side {
  int tag;
  const char* gauge;
  Masks masks;
  bool onRight;
};

constexpr Side kSides[] = {
    {57, "image/BasketBall/Basketball_2.png", kLeftBoard, false},
    {58, "image/BasketBall/Basketball_3.png", kRightBoard, true},
};
constexpr float kFirstPercent = 10;

}  // namespace

void addcollisionBoard(Node& court) {
  for (const Side& side : kSides) {
    BarProgress* gauge = court.addChild(make<BarProgress>(side.gauge), kSideBoardZ, side.tag);
    gauge->setAnchor({side.onRight ? 1 : 0, 0.5f});
    gauge->setPosition({side.onRight ? windowWidth() : 0, 0.75f * windowHeight() - 150});
    gauge->setPercent(kFirstPercent);

    Sprite* board =
        gauge->addChildAt(make<Sprite>("image/BasketBall/Basketball_1.png"), gauge->size().centre());
    board->setFlippedX(side.onRight);
    // The two categories, 161 and 289, share bits 32 and 0: a rising ball collides on the first
    // and a falling ball on the second.
    attachBody(*board, Shape::edgeBox(board->size()), side.masks);
  }
}

void removecolliisonBoard(Node& court) {
  for (const Side& side : kSides) court.removeChild(side.tag);
}

void resetLoadingbardata(Node& court) {
  for (const Side& side : kSides) {
    if (auto* gauge = court.child<BarProgress>(side.tag)) gauge->setPercent(0);
  }
}

}  // namespace mv::basketball

/*
 * Stacks the pictures of a drawn recipe from the bottom up and keeps those still to be added in a
 * queue, whose front is the layer that pulses. Each sprite carries its ingredient as its tag,
 * which next() reads back.
 */
#include "games/board/burgers/OrderBoard.h"

#include "shell/play/Kit.h"

namespace mv::burgers {
namespace {

constexpr float kBottomMargin = 48;
constexpr float kTopBunGap = 8;

Action getFeedAction() {
  return forever(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.4f, 0.9f), scaleTo(0.2f, 1)));
}

}  // namespace

OrderBoard::OrderBoard() : Sprite("image/Feed/Feedemburger_Board.png") { setAnchor({0, 0}); }

void OrderBoard::infoFeeds(int layers) {
  waiting_.clear();
  removeAllChildren();
  float y = kBottomMargin;
  for (const Ingredient ingredient : drawRecipe(layers)) {
    const int kind = static_cast<int>(ingredient);
    Sprite* layer = makeSprite(format("image/Feed/Feedemburger_Burger_%d_1.png", kind), {0.5f, 0});
    layer->setTag(kind);
    // Only the first layer finds the queue empty, so the bottom bun is the one turned upside down.
    layer->setFlippedY(waiting_.empty());
    if (ingredient == Ingredient::Bun && !waiting_.empty()) y += kTopBunGap;
    waiting_.push_back(addChildAt(layer, {width() / 2, y}));
    y += layer->height();
  }
  pulseNext();
}

void OrderBoard::tickOffNext() {
  Sprite* layer = waiting_.front();
  waiting_.pop_front();
  // The pulse never ends by itself and would overwrite the scale set below.
  layer->stopAllActions();
  layer->setColor({0, 0, 0});
  layer->setOpacity(150);
  layer->setScale(0.8f);
}

void OrderBoard::pulseNext() { waiting_.front()->run(getFeedAction()); }

}  // namespace mv::burgers

/*
 * Stacks the items by their heights, anew whenever one is added or removed.
 */
#include "engine/ui/ListView.h"

namespace mv {

void ListView::addItem(Node* item) {
  container().addChild(item);
  arrange();
}

void ListView::removeItem(Node* item) {
  if (!item || item->parent() != &container()) return;
  item->removeFromParent();
  arrange();
}

void ListView::arrange() {
  float top = 0;
  for (const Node* item : items()) top += item->height();
  setContentLength(top);
  for (Node* item : items()) {
    top -= item->height();
    // An item 40 high with its bottom at 60 and an anchor y of 0.5 is placed at 80.
    item->setPosition({item->anchor().x * item->width(), top + item->anchor().y * item->height()});
  }
}

}  // namespace mv

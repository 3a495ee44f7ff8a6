// The board that shows the burger to build. The layer to add next pulses, and those already added are dark.
#pragma once

#include <deque>

#include "engine/nodes/Sprite.h"
#include "games/board/burgers/Recipe.h"

namespace mv::burgers {

class OrderBoard : public Sprite {
 public:
  OrderBoard();

  // A new order of so many layers, in place of the last.
  void infoFeeds(int layers);
  bool complete() const { return waiting_.empty(); }

  // These need an order that is not complete.
  Ingredient next() const { return static_cast<Ingredient>(waiting_.front()->tag()); }
  void tickOffNext();
  void pulseNext();

 private:
  std::deque<Sprite*> waiting_;  // from the bottom
};

}  // namespace mv::burgers

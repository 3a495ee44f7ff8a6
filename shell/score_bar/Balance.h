// The watermelon balance in the score bar's right corner, and the flight of a pick-up into it.
#pragma once

#include "engine/base/Geometry.h"

namespace mv {

class Label;
class Node;

class Balance {
 public:
  static constexpr int kIconTag = 1001;

  explicit Balance(Node& bar);

  void refresh();
  // From a point of the bar's. Nothing is credited unless the flight arrives.
  void collect(Vec2 position, int count);

 private:
  void flyToCorner(Vec2 position, int count);
  void credit(int count);

  Node& bar_;
  Node* plate_;
  Label* label_;
};

}  // namespace mv

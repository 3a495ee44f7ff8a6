// The two ways in which the score bar shows three lives, each a row about its origin.
#pragma once

#include "engine/scene/Node.h"

namespace mv {

// Hearts, which empty from the right.
class LifeDots : public Node {
 public:
  LifeDots();

  void setLost(int livesLost);
};

// Heads numbered 0 to 2 from the left, each knocked out by itself.
class DuckHeads : public Node {
 public:
  DuckHeads();

  void lose(int index);  // an index without a head changes nothing
  void revive();         // all of them, one after another
};

}  // namespace mv

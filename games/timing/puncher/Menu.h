// Draws what is thrown along with each plain hamburger. A good score brings more pairs, and more bombs.
#pragma once

#include <optional>

#include "core/util/Roll.h"
#include "games/timing/puncher/Item.h"

namespace mv::puncher {

class Menu {
 public:
  Menu();

  // One item or two, then what the second one is.
  int rollCount(int score) const;
  Item::Kind rollKind(int score) const;

 private:
  Roll countRollLow_;
  Roll countRollHigh_;
  Roll kindRollLow_;
  Roll kindRollHigh_;
};

}  // namespace mv::puncher

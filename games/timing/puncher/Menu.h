// Draws what is thrown along with each plain hamburger. A good score brings more pairs, and more bombs.
#pragma once

#include <optional>

#include "core/util/Roll.h"
#include "games/timing/puncher/Item.h"

namespace mv::puncher {

class Menu {
 public:
  Menu();

  std::optional<Item::Kind> rollSecondItem(int score) const;

 private:
  Roll countRollLow_;
  Roll countRollHigh_;
  Roll kindRollLow_;
  Roll kindRollHigh_;
};

}  // namespace mv::puncher

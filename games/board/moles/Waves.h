// How many things a wave brings, of which kinds and for how long. All of it depends on the time left.
#pragma once

#include "games/board/moles/Mouse.h"

namespace mv::moles {

class Waves {
 public:
  static int drawTries(int secondsLeft);
  static float drawShowTime(Mouse::E_MouseType type, int secondsLeft);
  Mouse::E_MouseType getNextMouseType(int secondsLeft);

 private:
  int molesDrawn_ = 0;
};

}  // namespace mv::moles

// The pictures and spacing of the cards, which are wider on the tablet, and the pulse that points one out.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace mv::solitaire {

struct CardLook {
  static const CardLook& forScreen();

  std::string front(int rank) const;
  std::string back() const;
  std::string pile() const;

  const char* suffix;
  Size step;
  float firstColumnX;
};

void startPulse(Node& node);
void stopPulse(Node& node);

}  // namespace mv::solitaire

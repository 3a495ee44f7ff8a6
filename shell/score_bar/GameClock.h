// The clock under the score board. It shows what it is told and keeps no time.
#pragma once

#include <string>

namespace mv {

class Label;
class Node;

class GameClock {
 public:
  static constexpr int kIconTag = 999;

  // Until this is called there is no clock, and the rest does nothing.
  void hangFrom(Node& bar, float boardBottom);

  Label* label() const { return label_; }
  void setText(std::string text);
  // Once a second. The last ten pulse red, and tick if asked to.
  void countDown(int secondsLeft, bool withSound);
  void hide();

 private:
  Node* icon_ = nullptr;
  Label* label_ = nullptr;
};

}  // namespace mv

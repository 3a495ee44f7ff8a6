// The red points that lead a new player first to the mail, then to the themes, and then never show again.
#pragma once

namespace mv {

class Node;

class RedPoints {
 public:
  RedPoints(Node& mailSlot, Node& themesButton);

  void showMailRedPoint(bool hasMail);
  void mailOpened();
  void themesOpened();

 private:
  void showThemeRedPoint();

  Node& mailSlot_;
  Node* themePoint_;
};

}  // namespace mv

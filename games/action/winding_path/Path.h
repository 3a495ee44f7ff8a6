// The scrolling world: a chain of boxes that grows above the window and crumbles behind the runner, and the
// items that lie on it.
#pragma once

#include <vector>

#include "games/action/winding_path/Box.h"

namespace mv::winding_path {

enum class ItemKind { Watermelon = 1, Star };  // an item's tag

class Path : public Node {
 public:
  Path();

  const std::vector<Box*>& boxes() const { return boxes_; }  // oldest first
  int boxesMade() const { return boxesMade_; }
  Box* after(const Box& box) const;  // none for the last

  void scroll(float distance);
  // The furthest box under a foot at this point of the window, if any.
  Box* boxUnder(Vec2 foot) const;

  void throwItem(ItemKind kind, Box& box);
  // The item that a runner at this point of the window picks up, if any. The caller removes it.
  Node* reachItem(Vec2 runner);

  void changeColor();

 private:
  void addNewBox();
  void dropOldestBox();

  std::vector<Box*> boxes_;
  std::vector<Ref<Node>> items_;  // oldest first
  int boxesMade_ = 0;             // besides the first
  int colourIndex_ = 1;
};

}  // namespace mv::winding_path

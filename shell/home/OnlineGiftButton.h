// The gift box of the home screen: it counts down to each of the day's three gifts, and opens a chest for it.
#pragma once

#include <functional>

namespace mv {

class Layout;
class Node;

class OnlineGiftButton {
 public:
  // The chest opens on `screen`; `paid` is called when it has credited the gift.
  OnlineGiftButton(Node& screen, Layout& layout, std::function<void()> paid);

  void refresh();

 private:
  void openChest();
  void TreasureCallBack();

  Node& screen_;
  Layout& layout_;
  std::function<void()> paid_;
  Layout* box_;
  bool boxJumps_ = false;
};

}  // namespace mv

// The card at the right edge that shows a logged-in player which friend is next to beat, and by how much.
#pragma once

#include <string>

namespace mv {

class Label;
class Node;
struct tagGameChase;

class FriendChase {
 public:
  explicit FriendChase(Node& bar) : bar_(bar) {}

  void refreshChase(int score);

 private:
  void slideIn(const tagGameChase& rival);
  void slideOutThenRefresh(int score);
  void showPoints(int score);

  Node& bar_;
  Node* card_ = nullptr;
  Label* points_ = nullptr;
  bool slidingOut_ = false;
  std::string rivalName_;
  int rivalScore_ = 0;
  bool rivalBeaten_ = false;
};

}  // namespace mv

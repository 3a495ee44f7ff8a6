// The face-down pile, with the number of its cards written on it. It is hidden once it is empty.
#pragma once

#include <vector>

#include "engine/ui/ImageView.h"

namespace mv {
class Label;
}

namespace mv::solitaire {

class Stock : public ImageView {
 public:
  explicit Stock(std::vector<int> ranks);

  bool empty() const { return ranks_.empty(); }
  void append(int rank) { ranks_.push_back(rank); }
  // The rank of the next card, which leaves the pile. There must be one.
  int take();
  // Where the uppermost card of the picture lies.
  Vec2 topCardPosition() const { return position() + Vec2(6, -6); }

 private:
  void showCount();

  std::vector<int> ranks_;  // from the next card on
  Label* count_;
};

}  // namespace mv::solitaire

// Deals values in a fair random order: each comes out as often as it was put in, then the bag refills.
#pragma once

#include <vector>

namespace mv {

class ShuffleBag {
 public:
  // Puts everything back in play.
  void Add(int value, int count);
  // 0 from an empty bag.
  int Next();

  void clear() { *this = {}; }

 private:
  void refill() { cursor_ = static_cast<int>(items_.size()) - 1; }

  std::vector<int> items_;
  int cursor_ = 0;  // the items above it have been drawn
};

}  // namespace mv

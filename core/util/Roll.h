// Picks a value at random by weight.
#pragma once

#include <vector>

namespace mv {

class Roll {
 public:
  void addAuth(int value, int weight);
  // Takes out the first entry with that value, if there is one.
  void remove(int value);
  bool empty() const { return entries_.empty(); }

  // The draw runs from 0 to the total weight inclusive, so the first entry has one chance more than its
  // weight; the games are tuned to that. Gives 0 when there are no entries.
  int roll() const;

 private:
  struct Entry {
    int value;
    int weight;
  };

  std::vector<Entry> entries_;
  int total_ = 0;
};

}  // namespace mv

/*
 * Walks the entries, taking each weight off a single draw until nothing is left.
 */
#include "core/util/Roll.h"

#include <algorithm>

#include "engine/base/Random.h"

namespace mv {

void Roll::addAuth(int value, int weight) {
  entries_.push_back({value, weight});
  total_ += weight;
}

void Roll::remove(int value) {
  const auto found = std::ranges::find(entries_, value, &Entry::value);
  if (found == entries_.end()) return;
  total_ -= found->weight;
  entries_.erase(found);
}

int Roll::roll() const {
  // Weights 2 and 3 draw 0 to 5: 0 to 2 pick the first entry, 3 to 5 the second.
  int left = randomInt(0, total_);
  for (const Entry& entry : entries_) {
    left -= entry.weight;
    if (left <= 0) return entry.value;
  }
  return 0;
}

}  // namespace mv

/*
 * Draws by swapping a random undrawn item to the end of the undrawn part, then shrinking that part
 * by one.
 */
#include "core/util/ShuffleBag.h"

#include <utility>

#include "engine/base/Random.h"

namespace mv {

void ShuffleBag::Add(int value, int count) {
  if (count <= 0) return;
  items_.insert(items_.end(), count, value);
  refill();
}

int ShuffleBag::Next() {
  if (items_.empty()) return 0;
  // Only the first item is left, so it needs no draw.
  if (cursor_ < 1) {
    refill();
    return items_.front();
  }
  std::swap(items_[randomInt(0, cursor_)], items_[cursor_]);
  return items_[cursor_--];
}

}  // namespace mv

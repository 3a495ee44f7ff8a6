// Small sums and draws that the whole program shares.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/base/Random.h"

namespace mv {

// The nearest number that a T can hold.
template <class T = int>
constexpr T saturate(std::int64_t value) {
  using Limits = std::numeric_limits<T>;
  return static_cast<T>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int saturatingSum(int a, int b) { return saturate(std::int64_t{a} + b); }

// From `low` to `high` - 1, by the 48-bit generator. `randomInt` includes both bounds.
inline int getRandomNumber(int low, int high) {
  return static_cast<int>(low + random48Fraction() * (high - low));
}

}  // namespace mv

// How hard the target of each level is.
#pragma once

#include <algorithm>

#include "engine/base/Random.h"

namespace mv::pencil_throw {

inline constexpr int kFirstHardLevel = 4;

// How many pencils are to be thrown at a target that comes with `stuck` of them, 4 to 6.
inline int drawQuota(int level, int stuck) {
  if (level >= kFirstHardLevel) return randomInt(stuck == 6 ? 5 : 4, 8);
  return randomInt(4, 10 - stuck);
}

// The seconds that the target takes for an eighth of a turn.
inline float spinPeriod(int level) {
  return std::clamp(0.4f - 0.02f * (level - kFirstHardLevel), 0.2f, 0.4f);
}

}  // namespace mv::pencil_throw

// Up to three nested rings, one of each size: what a cell of the board holds, and what a piece is.
#pragma once

#include <algorithm>
#include <array>

namespace mv::rings {

inline constexpr int kSizes = 3;
inline constexpr int kNoRing = -1;

struct Block {
  // Places in the palette, the smallest ring first.
  std::array<int, kSizes> colors{kNoRing, kNoRing, kNoRing};

  bool operator==(const Block&) const = default;
  bool has(int size) const { return colors[size] != kNoRing; }
  bool hasColor(int color) const { return std::ranges::count(colors, color) > 0; }
  bool isClean() const { return *this == Block(); }
  bool isFullOfOneColor() const { return has(0) && std::ranges::count(colors, colors[0]) == kSizes; }
};

}  // namespace mv::rings

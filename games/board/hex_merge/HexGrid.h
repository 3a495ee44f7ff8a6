// The shape of the board: eight rows from the top, five columns, the odd ones half a cell higher.
#pragma once

#include <array>
#include <vector>

namespace mv::hex_merge {

inline constexpr int kRows = 8;
inline constexpr int kColumns = 5;
inline constexpr int kEmpty = -1;  // the value of a cell without a number
inline constexpr std::size_t kMergeCount = 4;

struct Place {
  int row = 0;
  int col = 0;

  bool operator==(const Place&) const = default;
  bool onBoard() const { return row >= 0 && row < kRows && col >= 0 && col < kColumns; }
};

using Places = std::vector<Place>;

// One T for each place. It is walked row by row.
template <class T>
class HexGrid {
 public:
  T& operator[](Place place) { return items_[place.row * kColumns + place.col]; }
  const T& operator[](Place place) const { return items_[place.row * kColumns + place.col]; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::array<T, kRows * kColumns> items_{};
};

Places allPlaces();  // row by row

// The order decides which of several paths is taken, and where a group merges.
Places neighboursOf(Place place);

// Every four or more equal numbers that are linked, each group in the order of its discovery.
std::vector<Places> findMergeGroups(const HexGrid<int>& values);

}  // namespace mv::hex_merge

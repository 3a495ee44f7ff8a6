/*
 * Finds groups of equal, linked numbers by a depth-first search over hexagonal neighbours. A
 * search starts from each place in row order. One `visited` grid serves them all, so no place
 * lands in two groups.
 */
#include "games/board/hex_merge/HexGrid.h"

namespace mv::hex_merge {
namespace {

// The place to start from is not marked: it joins when a neighbour reaches back to it.
void checkAllDirCellsVal(const HexGrid<int>& values, Place from, HexGrid<bool>& visited, Places& group) {
  if (values[from] == kEmpty) return;
  for (const Place next : neighboursOf(from)) {
    if (visited[next] || values[next] != values[from]) continue;
    visited[next] = true;
    group.push_back(next);
    checkAllDirCellsVal(values, next, visited, group);
  }
}

}  // namespace

Places allPlaces() {
  Places places;
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kColumns; ++col) places.push_back({row, col});
  }
  return places;
}

Places neighboursOf(Place place) {
  const auto [row, col] = place;
  // Odd columns sit half a cell higher, so the slanting pair lies a row below for an even column
  // and a row above for an odd one: (3, 2) gets (4, 1) and (4, 3).
  const int slantRow = col % 2 == 0 ? row + 1 : row - 1;
  Places around{{row - 1, col}, {row, col + 1},      {row, col - 1},
                {row + 1, col}, {slantRow, col - 1}, {slantRow, col + 1}};
  std::erase_if(around, [](Place next) { return !next.onBoard(); });
  return around;
}

std::vector<Places> findMergeGroups(const HexGrid<int>& values) {
  std::vector<Places> groups;
  HexGrid<bool> visited;
  for (const Place place : allPlaces()) {
    Places group;
    // A lone number leaves the group empty, and so does a start that an earlier search has
    // visited, since its equal neighbours are marked by then.
    checkAllDirCellsVal(values, place, visited, group);
    if (group.size() >= kMergeCount) groups.push_back(std::move(group));
  }
  return groups;
}

}  // namespace mv::hex_merge

/*
 * Reads the rows of a level file and hands them out group by group. groupOrder_ holds the numbers
 * of the groups and groupIndex_ the place in it; a restart sets up the gentle order, and each
 * return to place 0 after that shuffles all nine.
 */
#include "games/timing/cube_stairs/QubesData.h"

#include <algorithm>
#include <numeric>

#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/Random.h"

namespace mv::cube_stairs {

void QubesData::readBoxData(std::string_view file) {
  for (const Json& element : Json::load(file).items()) {
    if (!element["id"]) continue;
    rowData& row = rows_.emplace_back();
    row.row = element["row"].integer();
    for (int i = 0; i < kColumns; ++i) row.stages[i] = element[format("stage_%d", i + 1)].integer();
  }
}

std::span<const rowData> QubesData::getBoxTeam(TeamMode mode) {
  if (mode == TeamMode::Restart) {
    restart();
  } else if (groupIndex_ == 0) {
    shuffle(0, kGroups - 1);
  }
  const int number = groupOrder_[groupIndex_];
  groupIndex_ = (groupIndex_ + 1) % kGroups;
  return group(number);
}

std::span<const rowData> QubesData::group(int number) const {
  const auto startOf = [this](int index) {
    // With 25 rows in the file, group 3 runs from row 20 to the end and has five rows, and group 4
    // is empty.
    return std::min<std::size_t>(index * kRowsPerGroup, rows_.size());
  };
  return std::span(rows_).first(startOf(number)).subspan(startOf(number - 1));
}

// Only groups of like difficulty change places.
void QubesData::restart() {
  groupIndex_ = 0;
  std::iota(groupOrder_.begin(), groupOrder_.end(), 1);
  // The bounds are places counted from 0: groups 1 and 2 mix, 4 and 5, and 7 to 9, while 3 and 6
  // stay put.
  shuffle(0, 1);
  shuffle(3, 4);
  shuffle(6, 8);
}

void QubesData::shuffle(int first, int last) {
  for (int i = first + 1; i <= last; ++i) {
    // The partner may be place i itself, so a group can also stay where it is.
    std::swap(groupOrder_[i], groupOrder_[first + random48() % (i - first + 1)]);
  }
}

}  // namespace mv::cube_stairs

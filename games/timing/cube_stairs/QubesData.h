// The rows of the level file, served in groups of ten: from easy to hard at first, then in any order.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/Singleton.h"

namespace mv::cube_stairs {

inline constexpr int kColumns = 5;

// Any other value is a bare block.
enum BlockStage { kHole = 0, kMayCarryPickup = 1, kWithObstacle = 2 };

struct rowData {
  static constexpr int kShifted = 4;

  int row = 0;
  std::array<int, kColumns> stages{};

  bool isShifted() const { return row == kShifted; }
};

enum class TeamMode { Continue = 1, Restart = 2 };

class QubesData : public Singleton<QubesData> {
 public:
  static constexpr int kGroups = 9;
  static constexpr int kRowsPerGroup = 10;

  explicit QubesData(std::string_view file = "image/Qubes/QUBES.json") { readBoxData(file); }

  // The next group, or as much of it as the file holds.
  std::span<const rowData> getBoxTeam(TeamMode mode);
  std::span<const rowData> group(int number) const;  // counted from 1
  // Appends the rows of a level file.
  void readBoxData(std::string_view file);

 private:
  void restart();
  void shuffle(int first, int last);

  std::vector<rowData> rows_;
  std::array<int, kGroups> groupOrder_{1, 2, 3, 4, 5, 6, 7, 8, 9};
  int groupIndex_ = 0;
};

}  // namespace mv::cube_stairs

// The endless rows of blocks, every other one shifted half a block to the right. It rises under the hopper,
// growing at the bottom and shedding rows at the top.
#pragma once

#include <deque>

#include "games/timing/cube_stairs/Pickups.h"
#include "games/timing/cube_stairs/QubesData.h"

namespace mv::cube_stairs {

inline constexpr float kRowDrop = 96;    // px from one row down to the next
inline constexpr float kHalfBlock = 56;  // px
inline constexpr int kMiddleColumn = 3;

// Where a hop to the left (-1) or right (+1) arrives. It may be beside the row: columns count from 1.
constexpr int columnAfterHop(int column, int direction, bool fromShiftedRow) {
  if (fromShiftedRow) return direction > 0 ? column + 1 : column;
  return direction < 0 ? column - 1 : column;
}

class Staircase : public Node {
 public:
  explicit Staircase(std::string obstaclePicture);

  Pickups& pickups() { return pickups_; }

  // The current row is the one that the hopper last came down on, or fell through.
  bool currentRowIsShifted() const;
  int currentRowZ() const { return rows_.front()->z(); }
  Block* blockAt(int column) const { return rows_.front()->child<Block>(column); }
  bool hasNextRow() const { return rows_.size() > 1; }
  Block* getNextBox(int column);  // moves on to the next row

  void renewRows();
  // Closes the holes and clears the obstacles, row after row.
  void fillIn();

 private:
  void createBeginScene();
  void createBoxTeam(TeamMode mode);
  Node& addRow(bool shifted);
  void createBox(Node& row, int column, int stage);

  std::string obstaclePicture_;
  Pickups pickups_;
  std::deque<Node*> rows_;  // the current row and all below it
  int rowZ_ = 0;
};

}  // namespace mv::cube_stairs

// The rules of the four by four board: how its numbers slide and merge, and when the game is won or lost.
#pragma once

#include <array>
#include <vector>

namespace mv::number_slide {

inline constexpr int kSide = 4;  // cells
inline constexpr int kWinningNumber = 4096;

// Counted from the lower left.
struct Cell {
  int column = 0;
  int row = 0;
};

// One T for each cell.
template <class T>
struct PerCell {
  std::array<std::array<T, kSide>, kSide> columns{};

  T& operator[](Cell cell) { return columns[cell.column][cell.row]; }
  const T& operator[](Cell cell) const { return columns[cell.column][cell.row]; }
};

std::vector<Cell> allCells();
// To the left, below, to the right and above, as far as the board goes.
std::vector<Cell> neighboursOf(Cell cell);

enum class Direction { Left, Right, Up, Down };

// One card's journey within a move.
struct Slide {
  Cell from;
  Cell to;
  int distance = 0;  // cells
  int number = 0;    // what `to` holds afterwards
  bool merges = false;
};

// 0 is an empty cell.
class Grid : public PerCell<int> {
 public:
  // Packs the cards that way. No card merges twice. Answers nothing if nothing could move.
  std::vector<Slide> move(Direction direction);

  bool checkGameWin() const;
  bool checkGameOver() const;

 private:
  // A row or a column, from the edge that the cards travel to.
  using Lane = std::array<Cell, kSide>;

  static Lane laneOf(Direction direction, int index);
  void pack(const Lane& lane, std::vector<Slide>& slides);
};

}  // namespace mv::number_slide

/*
 * Slides and merges the numbers of a square board, and judges whether it is won or stuck. A move
 * handles four separate lanes, each listed from the edge that the cards travel to, so one packing
 * loop serves all directions. Packing changes the grid at once and records each shift in order, so
 * a caller can act on the shifts afterwards.
 */
#include "games/board/number_slide/Grid.h"

#include <algorithm>
#include <utility>

namespace mv::number_slide {
namespace {

bool IsInvalid(Cell cell) {
  return cell.column < 0 || cell.column >= kSide || cell.row < 0 || cell.row >= kSide;
}

}  // namespace

std::vector<Cell> allCells() {
  std::vector<Cell> cells;
  for (int i = 0; i < kSide * kSide; ++i) cells.push_back({i / kSide, i % kSide});
  return cells;
}

std::vector<Cell> neighboursOf(Cell cell) {
  const auto [column, row] = cell;
  std::vector<Cell> neighbours{{column - 1, row}, {column, row - 1}, {column + 1, row}, {column, row + 1}};
  std::erase_if(neighbours, IsInvalid);
  return neighbours;
}

std::vector<Slide> Grid::move(Direction direction) {
  std::vector<Slide> slides;
  for (int index = 0; index < kSide; ++index) pack(laneOf(direction, index), slides);
  return slides;
}

Grid::Lane Grid::laneOf(Direction direction, int index) {
  const bool sideways = direction == Direction::Left || direction == Direction::Right;
  Lane lane;
  for (int along = 0; along < kSide; ++along)
    lane[along] = sideways ? Cell{along, index} : Cell{index, along};
  // Row 0 is the lowest, so Right and Up must start from the far end, index 3.
  if (direction == Direction::Right || direction == Direction::Up) std::ranges::reverse(lane);
  return lane;
}

// Each target draws in cards until one merges or an unequal one blocks the way, and a merged sum
// is not touched again. The lane 2 0 2 4 becomes 4 4 0 0: the second 2 merges across two cells,
// then the 4 slides to the next target.
void Grid::pack(const Lane& lane, std::vector<Slide>& slides) {
  for (int target = 0; target < kSide; ++target) {
    int& number = (*this)[lane[target]];
    for (int source = target + 1; source < kSide; ++source) {
      int& incoming = (*this)[lane[source]];
      if (incoming == 0) continue;
      const bool merges = number == incoming;
      if (number != 0 && !merges) break;

      number += std::exchange(incoming, 0);
      slides.push_back({lane[source], lane[target], source - target, number, merges});
      if (merges) break;
    }
  }
}

bool Grid::checkGameWin() const {
  return std::ranges::any_of(allCells(), [this](Cell cell) { return (*this)[cell] == kWinningNumber; });
}

// Stuck means no empty cell and no two equal neighbours.
bool Grid::checkGameOver() const {
  return std::ranges::none_of(allCells(), [this](Cell cell) {
    const int number = (*this)[cell];
    return number == 0 ||
           std::ranges::any_of(neighboursOf(cell), [&](Cell next) { return (*this)[next] == number; });
  });
}

}  // namespace mv::number_slide

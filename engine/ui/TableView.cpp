/*
 * Turns cell sizes into a running sum of edges, then recycles cells against it as the view
 * scrolls. reloadData empties the cells in hand and rebuilds the sum from the source. Each scroll
 * first unloads what has left, then loads what has entered, so the freed cells serve the new ones.
 */
#include "engine/ui/TableView.h"

#include <algorithm>

namespace mv {

TableView::TableView(TableSource& source, Size size, Axis axis) : ScrollView(size, axis), source_(source) {}

void TableView::reloadData() {
  for (TableCell* cell : cells_) unload(*cell);
  const int count = source_.numberOfCellsInTableView();
  edges_.assign(1, 0);
  edges_.reserve(count + 1);
  // Sizes of 100 and 50 give edges 0, 100 and 150: one more edge than cells.
  for (int index = 0; index < count; ++index) {
    edges_.push_back(edges_.back() + along(source_.tableCellSizeForIndex(index)));
  }
  setContentLength(edges_.back());
}

TableCell* TableView::cell(int index) const {
  const auto found = std::ranges::find(cells_, index, [](TableCell* cell) { return cell->index(); });
  return found == cells_.end() ? nullptr : found->get();
}

TableCell* TableView::cellAt(Vec2 worldPoint) const {
  for (TableCell* cell : cells_) {
    if (cell->index() >= 0 && cell->worldBox().contains(worldPoint)) return cell;
  }
  return nullptr;
}

void TableView::scrolled() {
  for (TableCell* cell : cells_) {
    if (cell->index() >= 0 && !inView(cell->index())) unload(*cell);
  }
  // The cells lie in order, so the first in view is found by halving, and the rest follow it.
  const auto firstEnd = std::ranges::upper_bound(edges_.begin() + 1, edges_.end(), scrolledDistance());
  // At distance 100 with those edges, cell 0 ends exactly there and is skipped; the loop starts at
  // 1.
  for (auto index = static_cast<int>(firstEnd - edges_.begin()) - 1;
       index + 1 < std::ssize(edges_) && inView(index); ++index) {
    if (!cell(index)) load(index);
  }
}

bool TableView::inView(int index) const {
  return edges_[index + 1] > scrolledDistance() && edges_[index] < scrolledDistance() + along(size());
}

void TableView::load(int index) {
  // Index -1 finds a waiting cell.
  TableCell* free = cell(-1);
  if (!free) free = cells_.emplace_back(make<TableCell>());
  free->index_ = index;
  free->setSize(source_.tableCellSizeForIndex(index));
  // The container measures upwards, so a vertical cell 0 of 100 in 150 has its corner at 50.
  const float corner = axis() == Axis::Horizontal ? edges_[index] : edges_.back() - edges_[index + 1];
  container().addChildAt(free, onAxis(corner));
  source_.tableCellAtIndex(*free, index);
}

void TableView::unload(TableCell& cell) {
  cell.index_ = -1;
  cell.removeAllChildren();
  cell.removeFromParent();
}

}  // namespace mv

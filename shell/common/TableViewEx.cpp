/*
 * Follows one press from touch to release through `touchedCell_`, which is null while no press is
 * on. The delegate may be absent.
 */
#include "shell/common/TableViewEx.h"

namespace mv {

void TableViewEx::touched(TouchPhase phase, const Touch& touch) {
  if (phase == TouchPhase::Ended) {
    if (!visible()) return;
    endPress(touch.position);
  }
  TableView::touched(phase, touch);
  // Asked after the base class has handled the touch. A small move keeps the press; a drag or a
  // second finger cancels it. After a release cancelPress finds nothing, as endPress has cleared
  // the cell.
  if (phase == TouchPhase::Began && fingerCount() == 1) {
    beginPress(touch.position);
  } else if (phase != TouchPhase::Moved || dragged()) {
    cancelPress();
  }
}

void TableViewEx::beginPress(Vec2 point) {
  touchedCell_ = cellAt(point);
  if (touchedCell_ && exDelegate) exDelegate->tableCellHighlightEx(*this, *touchedCell_);
}

void TableViewEx::endPress(Vec2 point) {
  // Cleared before the delegate is called, so the press is already over if the delegate changes
  // the table.
  TableCell* cell = std::exchange(touchedCell_, nullptr);
  if (!cell || !exDelegate || !covers(point)) return;
  exDelegate->tableCellUnhighlightEx(*this, *cell);
  exDelegate->tableCellTouchedEx(*this, *cell, cell->worldToLocal(point));
}

void TableViewEx::cancelPress() {
  TableCell* cell = std::exchange(touchedCell_, nullptr);
  if (cell && exDelegate) exDelegate->tableCellUnhighlightEx(*this, *cell);
}

}  // namespace mv

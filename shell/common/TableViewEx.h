// A table that also reports presses on its cells. A drag or a second finger is not a press.
#pragma once

#include "engine/ui/TableView.h"

namespace mv {

class TableViewEx;

class TableViewDelegateEx {
 public:
  virtual void tableCellTouchedEx(TableViewEx& table, TableCell& cell, Vec2 pointInCell) = 0;
  virtual void tableCellHighlightEx(TableViewEx& /*table*/, TableCell& /*cell*/) {}
  virtual void tableCellUnhighlightEx(TableViewEx& /*table*/, TableCell& /*cell*/) {}

 protected:
  ~TableViewDelegateEx() = default;
};

class TableViewEx : public TableView {
 public:
  using TableView::TableView;
  // Laid out once the owner has set `exDelegate` and reloads the data.
  static TableViewEx* create(TableSource& source, Size size) { return make<TableViewEx>(source, size); }

  TableViewDelegateEx* exDelegate = nullptr;

 private:
  void touched(TouchPhase phase, const Touch& touch) override;
  void beginPress(Vec2 point);
  void endPress(Vec2 point);
  void cancelPress();

  TableCell* touchedCell_ = nullptr;
};

}  // namespace mv

// A scrolling row or column of cells, filled from the left or the top. Only the cells in view exist:
// one that scrolls out is kept and filled again for one that scrolls in.
#pragma once

#include "engine/ui/ScrollView.h"

namespace mv {

class TableCell : public Node {
 public:
  int index() const { return index_; }  // negative while it waits to be used again

 private:
  friend class TableView;
  int index_ = -1;
};

class TableSource {
 public:
  virtual int numberOfCellsInTableView() const = 0;
  virtual Size tableCellSizeForIndex(int index) const = 0;
  // Fills a cell, which comes empty and with its size set.
  virtual void tableCellAtIndex(TableCell& cell, int index) = 0;

 protected:
  ~TableSource() = default;
};

class TableView : public ScrollView {
 public:
  // Empty until `reloadData`. The source must outlive the view, as its parent does.
  TableView(TableSource& source, Size size, Axis axis = Axis::Vertical);

  void reloadData();
  // Null unless that cell is in view.
  TableCell* cell(int index) const;
  TableCell* cellAt(Vec2 worldPoint) const;
  // Every cell made so far, in the order made.
  const std::vector<Ref<TableCell>>& cells() const { return cells_; }

 private:
  void scrolled() override;
  bool inView(int index) const;
  void load(int index);
  static void unload(TableCell& cell);

  TableSource& source_;
  std::vector<float> edges_{0};  // where each cell starts, and where the last ends
  std::vector<Ref<TableCell>> cells_;
};

}  // namespace mv

// The strip of theme cards, which always comes to rest with one of them centred. A spacer cell at each end
// lets the first and the last card reach the centre.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"

namespace mv {

class ThemePic;
class ThemeTableView;

class ThemeTable : public Layer, private TableSource {
 public:
  ThemeTable();

  // The theme that counts as centred, also during a glide.
  int centreIndex() const { return centreIndex_; }
  // Null while that theme's card is out of view.
  ThemePic* card(int themeIndex) const;

 private:
  void update(float dt) override;
  void refreshCellTex();
  void onTableViewStopMoving();
  bool holdsCard(int cellIndex) const { return cellIndex >= 1 && cellIndex <= themeCount_; }

  int numberOfCellsInTableView() const override { return themeCount_ + 2; }
  Size tableCellSizeForIndex(int index) const override;
  void tableCellAtIndex(TableCell& cell, int index) override;

  ThemeTableView* tableView_;
  int themeCount_;
  int centreIndex_;
  int lastCentreCell_ = 0;
  bool moving_ = false;
};

}  // namespace mv

// The records window: the best score and the number of plays of every game in which the player has scored.
#pragma once

#include "core/config/ConfigRecords.h"
#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"

namespace mv {

struct tagProfileData {
  std::string gameName;
  std::string bestScoreText;
  int playCount = 0;
};

class LayerProfile : public Layer, private TableSource {
 public:
  explicit LayerProfile(const std::vector<tagDataGameMode>& games);

 private:
  void addTable(Node& root);

  int numberOfCellsInTableView() const override { return static_cast<int>(rows_.size()); }
  Size tableCellSizeForIndex(int index) const override;
  void tableCellAtIndex(TableCell& cell, int index) override;

  std::vector<tagProfileData> rows_;
};

}  // namespace mv

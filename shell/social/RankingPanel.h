// A screenful of friends, best first, over a strip with the player's own place. It is laid out about its
// origin, which belongs at the window's centre, and shows the ranking as it was when it opened.
#pragma once

#include <vector>

#include "core/config/TextId.h"
#include "core/social/SocialRecords.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "shell/common/TableViewEx.h"

namespace mv {

class RankingPanel : public Layer, private TableViewDelegateEx, private TableSource {
 protected:
  RankingPanel(TextId title, std::vector<tagFBRankData> rows);

  virtual void share() = 0;

 private:
  void addTable();
  void addShareButton();
  void showOwnPlace();

  // A row answers no press.
  void tableCellTouchedEx(TableViewEx& /*table*/, TableCell& /*cell*/, Vec2 /*pointInCell*/) override {}
  int numberOfCellsInTableView() const override;
  Size tableCellSizeForIndex(int index) const override;
  void tableCellAtIndex(TableCell& cell, int index) override;
  void cleanup() override;

  std::vector<tagFBRankData> rows_;
  Layout* root_ = nullptr;
};

// By the sum of the best scores of all games.
class FBBuddyLayer : public RankingPanel {
 public:
  explicit FBBuddyLayer(std::vector<tagFBRankData> rows)
      : RankingPanel(TextId::TotalRanking, std::move(rows)) {}

 private:
  void share() override;
};

// By the best score in the current game.
class FBRankLayer : public RankingPanel {
 public:
  explicit FBRankLayer(std::vector<tagFBRankData> rows)
      : RankingPanel(TextId::GameRanking, std::move(rows)) {}

 private:
  void share() override;
};

}  // namespace mv

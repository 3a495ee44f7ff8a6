/*
 * Shows the player's records as a table. The constructor first turns the configured games into
 * finished rows of text; the table then asks for their number, size and contents through
 * TableSource. The rows are not read again, so a record set while the window is open would not
 * appear.
 */
#include "shell/settings/LayerProfile.h"

#include "core/data/GameDataManager.h"
#include "core/data/Look.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Text.h"
#include "shell/common/Buttons.h"
#include "shell/common/Cover.h"
#include "shell/common/Labels.h"
#include "shell/common/ScreenLayout.h"
#include "shell/common/TableViewEx.h"
#include "shell/play/CurrentGame.h"

namespace mv {
namespace {

enum Tag : int {
  kGameHeader = 102,
  kBestHeader = 103,
  kPlaysHeader = 104,
  kClose = 150,
  kGame = 300,
  kBest = 301,
  kPlays = 302,
};

constexpr Size kRowSize{768, 100};
constexpr int kHeaderSize = 32;
constexpr int kCloseCaptionSize = 36;

// Rows keep the order of `games`. A game without a saved record is left out, and so is one whose
// best score or play count is not above zero: a score of 120 with 0 plays gives no row.
std::vector<tagProfileData> playedGames(const std::vector<tagDataGameMode>& games) {
  std::vector<tagProfileData> rows;
  for (const tagDataGameMode& game : games) {
    const auto saved = gameData().games().find(game.key);
    if (saved == gameData().games().end()) continue;
    const tagGameData& record = saved->second;
    if (record.bestScore <= 0 || record.playCount <= 0) continue;
    rows.push_back(
        {gameData().localized(game.name), scoreText(record.bestScore, game.scoreScale), record.playCount});
  }
  return rows;
}

}  // namespace

LayerProfile::LayerProfile(const std::vector<tagDataGameMode>& games) : rows_(playedGames(games)) {
  addChild(makeCover(0));
  auto* root = addChildAt(make<Layout>(layoutForScreen("theme/wdzj/wdzj")), windowCentre());
  addTable(*root);
  Button* close = onPress(root->part<Button>(kClose), [this] { removeFromParent(); });
  addCaption(close, TextId::Close, kCloseCaptionSize);
  placeLabel(root, kGameHeader, TextId::GameHeader, kHeaderSize);
  placeLabel(root, kBestHeader, TextId::BestHeader, kHeaderSize);
  placeLabel(root, kPlaysHeader, TextId::PlaysHeader, kHeaderSize);
}

void LayerProfile::addTable(Node& root) {
  // TableSource is a private base, so the conversion has to be made here, inside the class; `make`
  // has no access to it.
  TableSource& source = *this;
  auto* table = make<TableViewEx>(source, Size(kRowSize.width, byScreen(730, 880, 780)));
  // The root stands at the window's centre. Taking the centre away gives a place measured from the
  // window's lower left corner, so 120 means 120 above the bottom edge.
  root.addChildAt(table, Vec2(0, byScreen(120, 140, 140)) - windowCentre(), 1);
  table->reloadData();
}

Size LayerProfile::tableCellSizeForIndex(int) const { return kRowSize; }

// There is no check on `index`: it relies on the table asking only for cells below the count,
// which is exactly rows_.size().
void LayerProfile::tableCellAtIndex(TableCell& cell, int index) {
  auto* row =
      cell.addChildAt(make<Layout>("theme/wdzj/wdzj_item.csb"), {windowWidth() / 2, kRowSize.height / 2});
  row->part<Text>(kGame)->setText(rows_[index].gameName);
  row->part<Text>(kBest)->setText(rows_[index].bestScoreText);
  row->part<Text>(kPlays)->setText(std::to_string(rows_[index].playCount));
}

}  // namespace mv

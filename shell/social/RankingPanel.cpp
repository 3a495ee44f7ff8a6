/*
 * Shows a ranking as a table, with the player's own place on a strip of its own, and leaves it to
 * the subclasses what sharing sends. The rows are shown in the order in which they were given, so
 * a row's index decides its rank. The skeleton file for the shine on the first row is added in the
 * constructor and removed in cleanup(), so it is there for as long as the table may build cells.
 */
#include "shell/social/RankingPanel.h"

#include <algorithm>

#include "core/data/GameDataManager.h"
#include "core/data/Look.h"
#include "core/social/FBManager.h"
#include "engine/base/Random.h"
#include "engine/scene/Stage.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/common/Labels.h"
#include "shell/common/ScreenLayout.h"
#include "shell/common/TableViewEx.h"
#include "shell/play/CurrentGame.h"
#include "shell/social/Portrait.h"
#include "shell/social/RankingRow.h"

namespace mv {
namespace {

enum Tag {
  kClose = 400,
  kTitle = 650,
  kOwnStrip = 1000,
  kOwnCard = 1001,
  kOwnPortrait = 1003,
  kOwnFrame = 1004,
  kSharePlace = 1006,
  kOwnRank = 1100,
  kOwnName = 1101,
  kOwnCaption = 1102,
  kOwnScore = 1103,
};

constexpr int kLeastRows = 10;  // blank ones make up the number
constexpr Size kRowSize{770, 130};
constexpr Vec2 kShareOffset{-50, 100};
constexpr Size kShareTouchSize{102, 102};
constexpr int kShareZ = 100;
constexpr int kOwnRankZ = 2;  // in front of the strip
constexpr char kShineFile[] = "theme/effect/paiming_tx_shanguang/paiming_tx_shanguang.ExportJson";

}  // namespace

RankingPanel::RankingPanel(TextId title, std::vector<tagFBRankData> rows) : rows_(std::move(rows)) {
  reseed48FromClock();
  // Has to come before addTable(), whose reload may build the first row and its shine.
  skeletons().add(kShineFile);
  // A widget as large as the window takes the touches that would otherwise reach the screen below.
  addChild(make<Widget>(windowSize()))->setTouchEnabled(true);
  root_ = addChild(make<Layout>(layoutForScreen("theme/fb/face")));
  root_->part<Text>(kTitle)->setText(gameData().getLocaleText(title));
  root_->part<Button>(kClose)->onClick([this] { removeFromParent(); });
  addTable();
  addShareButton();
  showOwnPlace();
}

void RankingPanel::addTable() {
  TableSource& source = *this;
  auto* table = TableViewEx::create(source, Size{kRowSize.width, byScreen(700.f, 880.f, 760.f)});
  table->exDelegate = this;
  root_->addChildAt(table, {-width() / 2, byScreen(-330.f, -410.f, -360.f)}, 1)->reloadData();
}

void RankingPanel::addShareButton() {
  const Vec2 place = root_->part(kSharePlace)->position() + kShareOffset;
  auto* button = root_->addChildAt(make<Layout>("theme/fb/fb_fenxiang.csb"), place, kShareZ);
  button->loop(button->allFrames());
  button->addChild(make<Widget>(kShareTouchSize))->onTouch([this](TouchPhase phase, const Touch&) {
    // Shares as soon as the finger goes down, without waiting for its release.
    if (phase == TouchPhase::Began) share();
  });
}

void RankingPanel::showOwnPlace() {
  const auto own = std::ranges::find_if(rows_, &tagFBRankData::isPlayer);
  // Without a row for the player, as in an empty ranking, the strip keeps the look that the layout
  // gives it.
  if (own == rows_.end()) return;
  // Ranks count from 1: the player in the third row has index 2 and reads "3".
  Label* rank = placeLabel(root_, kOwnRank, std::to_string(own - rows_.begin() + 1), 32);
  rank->setColor({17, 100, 69});
  rank->setZ(kOwnRankZ);
  fitName(*placeLabel(root_, kOwnName, "", 28), own->name, kRankingNameBytes);
  placeLabel(root_, kOwnCaption, TextId::RankingScore, 32)->setColor({73, 187, 65});
  placeLabel(root_, kOwnScore, std::to_string(own->score), 60)->setColor({56, 159, 49});
  showPortrait(*root_->part<Sprite>(kOwnPortrait), FBManager::getPortrait(own->userId));
  root_->part(kOwnStrip)->setColor({56, 159, 49});
  root_->part(kOwnFrame)->setColor({57, 160, 50});
  root_->part(kOwnCard)->setColor({145, 233, 118});
  root_->part(kSharePlace)->setVisible(false);
}

int RankingPanel::numberOfCellsInTableView() const {
  // Three players give ten cells, seven of them blank; fourteen players give fourteen.
  return std::max(kLeastRows, static_cast<int>(rows_.size()));
}

Size RankingPanel::tableCellSizeForIndex(int /*index*/) const { return kRowSize; }

void RankingPanel::tableCellAtIndex(TableCell& cell, int index) {
  // Cells past the last player are the blank ones that numberOfCellsInTableView added, so rows_
  // must not be read for them.
  Node* row = index < std::ssize(rows_) ? makeRankingRow(rows_[index], index) : makeBlankRankingRow();
  cell.addChildAt(row, {width() / 2, kRowSize.height / 2});
  if (index == 0) cell.addChildAt(make<Skeleton>("paiming_tx_shanguang"), kRowSize.centre())->play(0);
}

void RankingPanel::cleanup() {
  // The base class cleans up first; the file that the shine was made from goes only after that.
  Layer::cleanup();
  skeletons().remove(kShineFile);
}

// Sends the total score as a plain number under a fixed title, where FBRankLayer sends the best
// score of the current game, written by scoreText, under that game's name.
void FBBuddyLayer::share() {
  gameData().share(parent(), gameData().getLocaleText(TextId::TotalShareTitle),
                   std::to_string(gameData().getTotalScore()), true);
}

void FBRankLayer::share() {
  gameData().share(parent(), currentGameName(), scoreText(gameData().getBestScore()), false);
}

}  // namespace mv

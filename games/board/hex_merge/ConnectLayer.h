// Honeycomb: numbers travel over free hexagons, and four or more equal ones that touch merge into one.
// A move that merges nothing brings new numbers, and a full board ends the run.
#pragma once

#include "games/board/hex_merge/CellGird.h"
#include "shell/play/GameLayer.h"

namespace mv::hex_merge {

class NextRow;

class ConnectLayer : public GameLayer {
 public:
  static Scene* createScene();
  ConnectLayer();

  CellGird* findCell(Place place) const { return place.onBoard() ? cells_[place] : nullptr; }
  // Numbers are travelling, merging or dropping, and the board takes no taps.
  bool busy() const { return inputBlocker_->visible(); }

 private:
  using Cells = std::vector<CellGird*>;

  void initAllCells();
  HexGrid<int> values() const;
  Cells emptyCells() const;
  void clearCell(CellGird& cell);

  void setClickPos(Place place);
  void select(CellGird* cell);
  void showBlockedMove(CellGird& from, CellGird& to);
  void startTravel(Places path);
  void updateMoveLabel(float dt, int value);
  void updateStreak(int value);
  Label* addLooseNumber(const CellGird& from);

  // `arrival` is where the player's number has just landed, if that is the reason for the check.
  void checkMerge(std::optional<Place> arrival = {});
  float merge(const Places& group, std::optional<Place> arrival);
  void explodeSurplus(Cells& others, Vec2 centre);
  void addSrandCell();
  void checkGetWaterMeleon();

  void checkGameOver();
  void gameOver();
  void Resurrect();
  void addGameOverLayer() { showResult(); }

  HexGrid<CellGird*> cells_;
  CellGird* selected_ = nullptr;
  NextRow* nextRow_ = nullptr;
  Node* inputBlocker_ = nullptr;
  Label* movingLabel_ = nullptr;
  Places pathPoints_;  // still to travel
};

}  // namespace mv::hex_merge

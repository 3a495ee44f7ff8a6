/*
 * Builds the rows and keeps them supplied as the staircase rises. rows_ holds the current row and
 * those below it, while the children also include rows already left, which stay in view until they
 * are far above the window. getNextBox() moves the hopper's row on by one, and renewRows() adds a
 * group at the bottom and removes old rows at the top.
 */
#include "games/timing/cube_stairs/Staircase.h"

#include "shell/play/Kit.h"

namespace mv::cube_stairs {
namespace {
constexpr float kBlockPitch = 113;       // px
constexpr float kOffScreenMargin = 300;  // px of rows kept above and below the window
constexpr int kRowsNotFilledIn = 4;      // the top ones, which the hopper has left behind
enum RowTag { kShiftedRow = 4, kUnshiftedRow = 5 };
}  // namespace

Staircase::Staircase(std::string obstaclePicture) : obstaclePicture_(std::move(obstaclePicture)) {
  setPosition({0, 0.75f * windowHeight()});
  setPassesOpacity(true);
  createBeginScene();
  createBoxTeam(TeamMode::Restart);
}

void Staircase::createBeginScene() {
  createBox(addRow(false), kMiddleColumn, kMayCarryPickup);
  Node& second = addRow(true);
  int column = 0;
  // These are columns 1 to 4, so the obstacles stand on the outer two.
  for (const int stage : {kWithObstacle, kMayCarryPickup, kMayCarryPickup, kWithObstacle}) {
    createBox(second, ++column, stage);
  }
}

void Staircase::createBoxTeam(TeamMode mode) {
  for (const rowData& data : QubesData::getInstance()->getBoxTeam(mode)) {
    Node& row = addRow(data.isShifted());
    for (int column = 1; column <= kColumns; ++column) createBox(row, column, data.stages[column - 1]);
  }
}

Node& Staircase::addRow(bool shifted) {
  const float y = rows_.empty() ? 0 : rows_.back()->y() - kRowDrop;
  // The z grows with each row, so lower rows are drawn over higher ones and the oldest row comes
  // first among the children.
  Node* row = addChild(make<Node>(), ++rowZ_, shifted ? kShiftedRow : kUnshiftedRow);
  row->setPosition({windowWidth() / 2 + (shifted ? kHalfBlock : 0), y});
  rows_.push_back(row);
  return *row;
}

void Staircase::createBox(Node& row, int column, int stage) {
  Block* block =
      row.addChildAt(make<Block>(stage, obstaclePicture_), {kBlockPitch * (column - kMiddleColumn), 0});
  // Numbers the block within its row, counted from 1, whereas the stages in the data count from 0.
  block->setTag(column);
  if (stage == kMayCarryPickup) pickups_.maybePlaceOn(*block);
}

bool Staircase::currentRowIsShifted() const { return rows_.front()->tag() == kShiftedRow; }

Block* Staircase::getNextBox(int column) {
  // Needs a row below the current one, which jumpAction() checks before it starts a hop. From here
  // on the front row is the one landed on.
  rows_.pop_front();
  return blockAt(column);
}

void Staircase::renewRows() {
  // A whole group is added once the lowest row is less than 300 px below the window, which keeps
  // rows ready for the hops to come.
  if (rows_.back()->worldPosition().y > -kOffScreenMargin) createBoxTeam(TeamMode::Continue);
  Node* top = childAt(0);
  if (top->worldPosition().y > windowHeight() + kOffScreenMargin) top->removeFromParent();
}

void Staircase::fillIn() {
  for (int index = kRowsNotFilledIn; index < childCount(); ++index) {
    // The first row treated gets index 1 and so starts after 0.04 s, with each row below it 0.04 s
    // later.
    for (Node* block : childAt(index)->children())
      block->run(Block::boxShowAction(index - kRowsNotFilledIn + 1));
  }
}

}  // namespace mv::cube_stairs

/*
 * Turns the board into a map of free and blocked cells and searches it for a way from start to
 * end. searchFrom repeatedly takes the front of the open list, closes it and offers its neighbours
 * to insert_open, which sets their costs and parent. Once the end has been closed, pathTo follows
 * the parents back. The lists and parents point into grid_, so the grid must outlive them.
 */
#include "games/board/hex_merge/APath.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Format.h"
#include "engine/base/Log.h"

namespace mv::hex_merge {

APath::Map APath::initCollide(const HexGrid<int>& values, Place start, Place end) {
  Map map;
  for (const Place place : allPlaces()) map[place] = values[place] == kEmpty ? Cell::Free : Cell::Obstacle;
  // The start holds a number, so the loop has marked it as an obstacle. Both ends have to be set
  // after it.
  map[start] = Cell::Start;
  map[end] = Cell::End;
  return map;
}

Places APath::findPath(const HexGrid<int>& values, Place start, Place end) {
  const Map map = initCollide(values, start, end);
  logLine("start find path ------- ");
  output(map);
  return APath(map).searchFrom(start, end);
}

std::unique_ptr<APath::Grid> APath::Translate_array(const Map& map) {
  std::unique_ptr<Grid> grid = malloc_array2D();
  for (const Place place : allPlaces()) (*grid)[place] = {.value = map[place], .place = place};
  return grid;
}

void APath::output(const Map& map) {
  for (int row = 0; row < kRows; ++row) {
    std::string line;
    for (int col = 0; col < kColumns; ++col) line += format("%d\t", static_cast<int>(map[{row, col}]));
    logLine(line);
  }
}

APath::LNode& APath::cleared(LNode& node) {
  node.F = node.G = node.H = 0;
  return node;
}

// The end is closed and expanded like any other before the way back is read.
Places APath::searchFrom(Place start, Place end) {
  LNode& first = find_start_LNode(start);
  const LNode& last = find_end_LNode(end);
  first.G = 0;
  count_LNode_H(first, last);
  count_LNode_F(first);
  push_OpenList_Node(first);
  // The first round pops the start itself, the only node in the list so far.
  for (const LNode* current = &first; current->value != Cell::End;) {
    LNode* next = pop_OpenList_minNode();
    // An empty open list means that every cell within reach is closed and the end is not among
    // them.
    if (!next) {
      free_array2D();
      return {};
    }
    insert_Into_CloseList(*next);
    check_around_curNode(*next, last);
    current = next;
  }
  // Copies the places out before the nodes are freed.
  Places path = pathTo(last);
  free_array2D();
  return path;
}

void APath::check_around_curNode(const LNode& current, const LNode& end) {
  logLine(format("check x : %d  y : %d ", current.place.row, current.place.col));
  for (const Place next : neighboursOf(current.place)) insert_open((*grid_)[next], current, end);
}

// A node that is open already keeps its place in the list, even when it gets a better parent.
void APath::insert_open(LNode& node, const LNode& parent, const LNode& end) {
  if (!isJoin(node)) return;
  if (isExist_openList(node)) {
    if (node.F <= parent.F + kStepCost) return;
    count_LNode_G(node, parent);
    count_LNode_F(node);
    node.parent = &parent;
    return;
  }
  count_LNode_G(node, parent);
  count_LNode_H(node, end);
  count_LNode_F(node);
  node.parent = &parent;
  push_OpenList_Node(node);
}

void APath::count_LNode_H(LNode& node, const LNode& end) {
  // From row 2, column 1 to row 4, column 4 this gives 10 * (2 + 3) = 50.
  node.H = kStepCost * (std::abs(end.place.row - node.place.row) + std::abs(end.place.col - node.place.col));
}

// Among equals the newest comes first.
void APath::push_OpenList_Node(LNode& node) {
  // A new node of 30 goes into 20, 30, 40 right after the 20, which keeps the cheapest in front.
  const auto noBetter = [&](const LNode* listed) { return listed->F >= node.F; };
  openList_.insert(std::ranges::find_if(openList_, noBetter), &node);
  node.inOpenList = true;
}

APath::LNode* APath::pop_OpenList_minNode() {
  if (openList_.empty()) {
    logLine("have a NULL point in pop_OpenList_mimNode()");
    return nullptr;
  }
  LNode* first = openList_.front();
  openList_.erase(openList_.begin());
  first->inOpenList = false;
  return first;
}

void APath::insert_Into_CloseList(LNode& node) {
  closedList_.insert(closedList_.begin(), &node);
  node.inClosedList = true;
}

bool APath::isJoin(const LNode& node) {
  return node.place.row >= 0 && node.place.col >= 0 && !isExist_closeList(node) && !isobstacle(node);
}

Places APath::pathTo(const LNode& last) {
  Places path;
  // Parents are closed nodes and closed nodes get no new parent, so the chain cannot loop. It
  // stops at the start, which has none.
  for (const LNode* node = &last; node; node = node->parent) path.push_back(node->place);
  std::ranges::reverse(path);
  return path;
}

}  // namespace mv::hex_merge

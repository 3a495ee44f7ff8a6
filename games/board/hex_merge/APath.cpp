#include "games/board/hex_merge/APath.h"

#include <algorithm>
#include <cstdlib>

namespace mv::hex_merge {
namespace {
constexpr int kStepCost = 10;
}

APath::Map APath::initCollide(const HexGrid<int>& values, Place start, Place end) {
  Map map;
  for (const Place place : allPlaces()) map[place] = values[place] == kEmpty ? Cell::Free : Cell::Obstacle;
  map[start] = Cell::Start;
  map[end] = Cell::End;
  return map;
}

Places APath::findPath(const HexGrid<int>& values, Place start, Place end) {
  return APath(initCollide(values, start, end), end).searchFrom(start);
}

HexGrid<APath::LNode> APath::Translate_array(const Map& map) {
  HexGrid<LNode> grid;
  for (const Place place : allPlaces()) grid[place] = {.value = map[place], .place = place};
  return grid;
}

Places APath::searchFrom(Place start) {
  count_LNode_H(grid_[start]);
  push_OpenList_Node(grid_[start]);
  while (!openList_.empty()) {
    LNode& current = pop_OpenList_minNode();
    if (current.value == Cell::End) return pathTo(current);
    current.inClosedList = true;
    check_around_curNode(current);
  }
  return {};
}

void APath::check_around_curNode(const LNode& current) {
  for (const Place next : neighboursOf(current.place)) insert_open(grid_[next], current);
}

// A node that is open already keeps its place in the list, even when it gets a better parent.
void APath::insert_open(LNode& node, const LNode& parent) {
  if (!isJoin(node) || (node.inOpenList && node.F() <= parent.F() + kStepCost)) return;
  count_LNode_G(node, parent);
  node.parent = &parent;
  if (node.inOpenList) return;
  count_LNode_H(node);
  push_OpenList_Node(node);
}

void APath::count_LNode_G(LNode& node, const LNode& parent) { node.G = parent.G + kStepCost; }

void APath::count_LNode_H(LNode& node) const {
  node.H = kStepCost * (std::abs(end_.row - node.place.row) + std::abs(end_.col - node.place.col));
}

// Among equals the newest comes first.
void APath::push_OpenList_Node(LNode& node) {
  const auto noBetter = [&](const LNode* listed) { return listed->F() >= node.F(); };
  openList_.insert(std::ranges::find_if(openList_, noBetter), &node);
  node.inOpenList = true;
}

APath::LNode& APath::pop_OpenList_minNode() {
  LNode& first = *openList_.front();
  openList_.erase(openList_.begin());
  first.inOpenList = false;
  return first;
}

Places APath::pathTo(const LNode& last) {
  Places path;
  for (const LNode* node = &last; node; node = node->parent) path.push_back(node->place);
  std::ranges::reverse(path);
  return path;
}

}  // namespace mv::hex_merge

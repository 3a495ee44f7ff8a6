// An A* search for a chain of free cells. Its estimate counts rows plus columns, which is too much for a
// slanting step, so it always finds a way if there is one, but not always the shortest.
#pragma once

#include "games/board/hex_merge/HexGrid.h"

namespace mv::hex_merge {

class APath {
 public:
  enum class Cell { Free, Obstacle, Start, End };
  using Map = HexGrid<Cell>;

  // The map for a move on a board with these values.
  static Map initCollide(const HexGrid<int>& values, Place start, Place end);
  // From the start to the end, both included. Empty if there is no way.
  static Places findPath(const HexGrid<int>& values, Place start, Place end);

 private:
  struct LNode {
    Cell value = Cell::Free;
    Place place;
    int G = 0;  // the cost so far
    int H = 0;  // the estimate of the rest
    bool inOpenList = false;
    bool inClosedList = false;
    const LNode* parent = nullptr;

    int F() const { return G + H; }
  };

  APath(const Map& map, Place end) : grid_(Translate_array(map)), end_(end) {}
  static HexGrid<LNode> Translate_array(const Map& map);

  Places searchFrom(Place start);
  void check_around_curNode(const LNode& current);
  void insert_open(LNode& node, const LNode& parent);
  static void count_LNode_G(LNode& node, const LNode& parent);
  void count_LNode_H(LNode& node) const;
  void push_OpenList_Node(LNode& node);
  LNode& pop_OpenList_minNode();
  static bool isJoin(const LNode& node) { return !node.inClosedList && node.value != Cell::Obstacle; }
  static Places pathTo(const LNode& last);

  HexGrid<LNode> grid_;
  std::vector<LNode*> openList_;  // the next to expand is the first
  Place end_;
};

}  // namespace mv::hex_merge

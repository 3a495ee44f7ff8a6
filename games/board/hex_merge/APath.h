// An A* search for a chain of free cells. Its estimate counts rows plus columns, which is too much for a
// slanting step, so it always finds a way if there is one, but not always the shortest.
#pragma once

#include <memory>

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
    int F = 0;  // G + H
    int G = 0;  // the cost so far
    int H = 0;  // the estimate of the rest
    Place place;
    bool inOpenList = false;
    bool inClosedList = false;
    const LNode* parent = nullptr;
  };
  using Grid = HexGrid<LNode>;
  using List = std::vector<LNode*>;  // from the front

  explicit APath(const Map& map) : grid_(Translate_array(map)) {}

  static List InitList() { return {}; }
  static std::unique_ptr<Grid> malloc_array2D() { return std::make_unique<Grid>(); }
  void free_array2D() { grid_.reset(); }
  static std::unique_ptr<Grid> Translate_array(const Map& map);
  static void output(const Map& map);  // to the log

  LNode& find_start_LNode(Place place) { return cleared((*grid_)[place]); }
  LNode& find_end_LNode(Place place) { return cleared((*grid_)[place]); }
  static LNode& cleared(LNode& node);

  Places searchFrom(Place start, Place end);
  void check_around_curNode(const LNode& current, const LNode& end);
  void insert_open(LNode& node, const LNode& parent, const LNode& end);
  static void count_LNode_G(LNode& node, const LNode& parent) { node.G = parent.G + kStepCost; }
  static void count_LNode_H(LNode& node, const LNode& end);
  static void count_LNode_F(LNode& node) { node.F = node.G + node.H; }

  void push_OpenList_Node(LNode& node);
  LNode* pop_OpenList_minNode();  // none from an empty list
  void insert_Into_CloseList(LNode& node);
  static bool isExist_openList(const LNode& node) { return node.inOpenList; }
  static bool isExist_closeList(const LNode& node) { return node.inClosedList; }
  static bool isobstacle(const LNode& node) { return node.value == Cell::Obstacle; }
  static bool isJoin(const LNode& node);
  static Places pathTo(const LNode& last);

  static constexpr int kStepCost = 10;

  std::unique_ptr<Grid> grid_;
  List openList_ = InitList();  // the next to expand is the first
  List closedList_ = InitList();
};

}  // namespace mv::hex_merge

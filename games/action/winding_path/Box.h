// One block of the path. Its origin is the top corner of the diamond that can be stood on.
#pragma once

#include <array>

#include "engine/nodes/Sprite.h"

namespace mv::winding_path {

enum class Turn { UpLeft = 1, UpRight };

using Corners = std::array<Vec2, 4>;

// An even-odd test, for which a point on an edge is inside.
bool isCollidePolygonAndPoint(Vec2 point, const Corners& corners);

class Box : public Node {
 public:
  static Box* infoFirstBox();  // the wide square on which a run starts
  static Box* infoBox();
  Box(Sprite* top, float diamondHeight);

  Sprite& top() const { return *top_; }
  Vec2 middle() const { return position() + Vec2(0, corners_[0].y); }  // of the diamond, in the parent
  bool bears(Vec2 worldPoint) const;

  // Where the path goes from here.
  Turn turn() const { return turn_; }
  void setTurn(Turn turn) { turn_ = turn; }

 private:
  Sprite* top_;
  Corners corners_;
  Turn turn_;
};

}  // namespace mv::winding_path

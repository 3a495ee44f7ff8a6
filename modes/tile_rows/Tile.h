// One row of the four-lane board: a lolly, a melon or a bomb in one lane, or the ground that a run starts
// from. It is a lane wide and a row high, and is placed by its lower left.
#pragma once

#include "engine/scene/Node.h"

namespace mv::tile_rows {

inline constexpr int kLanes = 4;
inline constexpr int kRowsInView = 4;

float laneWidth();
float rowHeight();
float randomLaneX();

class Tile : public Node {
 public:
  enum class Kind { Plain, Melon, Bomb, Ground };

  static constexpr int kBlockTag = 777;

  Tile();  // empty until it is filled

  // These replace whatever it showed. The base, which a tap lays bare, is one z below the block.
  void fill(Kind kind, int blockZ);
  void fillWithGround();
  // Along its top edge and across the whole window, so it must be in its lane already.
  void addCheckpointLine();

  Kind kind() const { return kind_; }
  bool hasBlock() const { return child(kBlockTag); }  // false once tapped, and for the ground
  void removeBlock() { removeChild(kBlockTag); }

  Vec2 centre() const { return position() + size().centre(); }
  bool isBelowWindow() const { return y() <= -height(); }
  // Whether a coordinate of the parent's is less than `margin` outside the tile.
  bool reachesX(float at, float margin) const { return x() - margin < at && at < x() + width() + margin; }
  bool reachesY(float at, float margin) const { return y() - margin < at && at < y() + height() + margin; }

 private:
  Kind kind_ = Kind::Plain;
};

}  // namespace mv::tile_rows

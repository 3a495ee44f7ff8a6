// The way up: the start platform, then a zig-zag of rings joined by dots. It is the node that the camera
// moves, so the player and his effects are its children too.
#pragma once

#include "games/timing/ring_dash/DashRings.h"
#include "shell/play/NodeList.h"

namespace mv::ring_dash {

class DashPath : public Node {
 public:
  explicit DashPath(Vec2 start);

  std::vector<DashRings*> rings() const { return {rings_.begin(), rings_.end()}; }  // a copy, oldest first
  // The ring that a player at this point stands in; the first if there is none.
  DashRings& ringAt(Vec2 point) const;
  DashRings* neighbour(const DashRings& ring, int offset) const;

  // Trades a ring that is done with and below the window for a new one at the top.
  void recycle(DashRings& ring);
  void dropLowDots();

 private:
  void createShape();
  // Leans up to `maxLean` degrees from straight up, to the right (+1) or to the left (-1).
  DashRings& addRing(bool twoBands, Vec2 from, float fromRadius, int maxLean, int side);

  std::vector<DashRings*> rings_;
  NodeList<Sprite> dots_;
};

}  // namespace mv::ring_dash

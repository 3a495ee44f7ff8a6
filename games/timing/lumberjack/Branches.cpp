/*
 * Draws each new branch from the two topmost pieces, so that the side can only change across a
 * bare piece.
 */
#include "games/timing/lumberjack/Branches.h"

#include "engine/base/Random.h"

namespace mv::lumberjack {
namespace {

using enum TreeBranchDirection;

constexpr double kMayBranch = 0.7;
constexpr double kRunEnds = 0.5;
constexpr double kSwitchesSide = 0.6;
constexpr double kLeftAfterTwoBare = 0.4;

bool chance(double probability) { return random48Fraction() < probability; }

// The branch above a bare piece.
TreeBranchDirection getAgainBranch(TreeBranchDirection belowBare) {
  if (belowBare == None) return chance(kLeftAfterTwoBare) ? Left : Right;
  const TreeBranchDirection opposite = belowBare == Left ? Right : Left;
  return chance(kSwitchesSide) ? opposite : belowBare;
}

}  // namespace

TreeBranchDirection getBranch(TreeBranchDirection top, TreeBranchDirection belowTop) {
  if (!chance(kMayBranch)) return None;
  if (top == None) return getAgainBranch(belowTop);
  // Above a branch, another on the same side has a chance of 0.7 * 0.5 = 0.35 and a bare piece
  // 0.65; the opposite side is never drawn here.
  return chance(kRunEnds) ? None : top;
}

}  // namespace mv::lumberjack

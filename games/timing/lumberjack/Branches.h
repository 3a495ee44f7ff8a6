// Where the branches grow. A bare piece always lies between a left and a right one, so there is always a safe
// side.
#pragma once

namespace mv::lumberjack {

enum class TreeBranchDirection { None, Left, Right };

// The sign of x on that side of the trunk.
constexpr float signOf(TreeBranchDirection side) { return side == TreeBranchDirection::Left ? -1 : 1; }

// Draws the branch of a new piece from those of the top piece and of the one below it.
TreeBranchDirection getBranch(TreeBranchDirection top, TreeBranchDirection belowTop);

}  // namespace mv::lumberjack

// One piece of the trunk, about its centre. It may have a branch, and the branch may carry a watermelon.
#pragma once

#include "engine/nodes/Sprite.h"
#include "games/timing/lumberjack/Branches.h"

namespace mv::lumberjack {

class TreeNode : public Node {
 public:
  TreeNode();

  void setBranch(TreeBranchDirection direction);
  TreeBranchDirection getHasBranch() const { return hasBranch_; }
  Sprite* melon() const { return melon_; }

  void flyAway(TreeBranchDirection choppedFrom);

 private:
  TreeBranchDirection hasBranch_ = TreeBranchDirection::None;
  Sprite* branch_;
  Sprite* melon_ = nullptr;
};

}  // namespace mv::lumberjack

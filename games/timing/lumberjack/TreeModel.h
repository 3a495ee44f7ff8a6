// The endless trunk, placed by the foot of its stump. What is chopped from the bottom is made up at the top.
#pragma once

#include <deque>

#include "engine/scene/Layer.h"
#include "games/timing/lumberjack/TreeNode.h"

namespace mv::lumberjack {

class TreeModel : public Layer {
 public:
  TreeModel();

  TreeBranchDirection getFirstBranch() const { return pieces_.front()->getHasBranch(); }
  bool isSliding() const { return sliding_; }

  // Takes the lowest piece out of the trunk, which slides down, and answers it.
  TreeNode& deleteTreeHeadNode();
  // Makes both sides safe to stand on.
  void gameReplay() { pieces_.front()->setBranch(TreeBranchDirection::None); }

 private:
  void createTreeModel();
  void grow(TreeNode* piece);
  TreeNode* sparePiece();
  void update(float dt) override;

  Node* pieceHolder_;
  std::deque<TreeNode*> pieces_;         // from the bottom
  std::deque<TreeNode*> choppedPieces_;  // oldest first
  bool sliding_ = false;
};

}  // namespace mv::lumberjack

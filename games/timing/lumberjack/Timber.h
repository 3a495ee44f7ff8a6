// The lumberjack, placed by his feet. He is busy for as long as a swing of his axe takes.
#pragma once

#include "engine/skeleton/Skeleton.h"
#include "games/timing/lumberjack/Branches.h"

namespace mv::lumberjack {

class Timber : public Node {
 public:
  Timber();

  bool isBusy() const { return busy_; }
  TreeBranchDirection getTimberDir() const { return timberDir_; }

  // Swings the axe as from that side of the trunk.
  void playAction(TreeBranchDirection side);
  void collapse();
  void setTimberDie() {}
  void rest();

 private:
  void animationEvent(const std::string& movement);

  Skeleton* armature_;
  TreeBranchDirection timberDir_ = TreeBranchDirection::Left;
  bool busy_ = false;
};

}  // namespace mv::lumberjack

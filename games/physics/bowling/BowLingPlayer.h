// The ball: the hero's head on a node without a size.
#pragma once

#include "shell/play/Props.h"

namespace mv::bowling {

class BowLingPlayer : public Node {
 public:
  BowLingPlayer() { addChild(makeSkeleton("universal_head"))->setScale(0.8f); }

  bool getColState() const { return colState_; }
  void setColState(bool hit) { colState_ = hit; }

 private:
  bool colState_ = false;
};

}  // namespace mv::bowling

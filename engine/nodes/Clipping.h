// A node that shows only a part of its children. Touches are not clipped.
#pragma once

#include "engine/scene/Node.h"

namespace mv {

// Shows its children where the stencil is more opaque than the threshold (0 to 1). The stencil is placed
// in this node's space, but is no child of it: it is never seen and runs no actions.
class ClippingNode : public Node {
 public:
  explicit ClippingNode(Node* stencil, float alphaThreshold = 0.5f);

  Node* stencil() const { return stencil_; }

  void visit(Canvas& canvas, const Placement& parent) const override;

 private:
  Ref<Node> stencil_;
  float alphaThreshold_;
};

}  // namespace mv

/*
 * Draws the stencil into a mask, then the node and its children through it; without a stencil
 * nothing is drawn.
 */
#include "engine/nodes/Clipping.h"

#include "engine/render/Canvas.h"

namespace mv {

ClippingNode::ClippingNode(Node* stencil, float alphaThreshold)
    : stencil_(stencil), alphaThreshold_(alphaThreshold) {}

void ClippingNode::visit(Canvas& canvas, const Placement& parent) const {
  if (!visible() || !stencil_) return;
  canvas.beginMask(alphaThreshold_);
  // Takes this node's transform as a child would, but not the parent's tint.
  stencil_->visit(canvas, {parent.toWorld * toParent()});
  canvas.beginMasked();
  Node::visit(canvas, parent);
  canvas.endMask();
}

}  // namespace mv

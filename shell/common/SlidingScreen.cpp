/*
 * Clips drawing to the screen's box, worked out in world coordinates at each visit so that the
 * clip slides along.
 */
#include "shell/common/SlidingScreen.h"

#include "engine/render/Canvas.h"

namespace mv {

void SlidingScreen::visit(Canvas& canvas, const Placement& parent) const {
  canvas.pushScissor((parent.toWorld * toParent()).apply(localBox()));
  QMEvent::visit(canvas, parent);
  canvas.popScissor();
}

}  // namespace mv

/*
 * Sets colour and opacity on the node itself and fills its local box; the sized constructor
 * delegates, then sets the size.
 */
#include "engine/nodes/ColorLayer.h"

#include "engine/render/Canvas.h"

namespace mv {

ColorLayer::ColorLayer(Color color, int opacity) {
  setColor(color);
  setOpacity(opacity);
}

ColorLayer::ColorLayer(Color color, int opacity, Size size) : ColorLayer(color, opacity) { setSize(size); }

void ColorLayer::draw(Canvas& canvas, const Placement& placement) const {
  canvas.fillRect(localBox(), placement);
}

}  // namespace mv

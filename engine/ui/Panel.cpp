/*
 * Fills the widget's box with one rectangle in its background colour, tinted by its placement, or
 * draws nothing when the background is clear.
 */
#include "engine/ui/Panel.h"

#include "engine/render/Canvas.h"

namespace mv {

Panel::Panel(Size size) : Panel(size, kWhite, 0) {}

Panel::Panel(Size size, Color background, int backgroundOpacity)
    : Widget(size), background_{background, backgroundOpacity} {
  setAnchor({});
}

void Panel::draw(Canvas& canvas, const Placement& placement) const {
  if (background_.opacity > 0) canvas.fillRect(localBox(), {placement.toWorld, placement.tint * background_});
}

}  // namespace mv

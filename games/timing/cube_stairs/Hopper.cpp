/*
 * Hovers at its starting point until setOff() puts it back there for the first hop, and later
 * drops out of the window in fall().
 */
#include "games/timing/cube_stairs/Hopper.h"

#include "games/timing/cube_stairs/Hover.h"
#include "shell/play/Kit.h"

namespace mv::cube_stairs {
namespace {
constexpr int kHoverTag = 1;
enum Movement { kIdle, kFalling };
}  // namespace

Hopper::Hopper(Vec2 startPoint) : Sprite("image/Qubes/Qubes_role_3.png"), startPoint_(startPoint) {
  setAnchor({0.5f, 0});
  // Only the holder's own picture is hidden; its size still serves to place the figure and the
  // shadow.
  setOpacity(0);
  setPosition(startPoint);
  figure_ = addChildAt(makeSkeleton("mengbaoxiashan_zhayan", kIdle), localBox().centre(), 1);
  shadow_ = addShadow(*this, 1);
  run(goodsAction(), kHoverTag);
}

void Hopper::setOff() {
  stopAction(kHoverTag);
  // The hover may be stopped at any height, and hops are relative, so an offset left here would
  // stay.
  setPosition(startPoint_);
  shadow_->stopAllActions();
  shadow_->setPosition(shadowPlace(*this));
  shadow_->setScale(1);
}

void Hopper::fall() {
  stopAllActions();
  run(moveBy(1, {0, -windowHeight()}));
  figure_->play(kFalling);
  shadow_->setVisible(false);
}

}  // namespace mv::cube_stairs

/*
 * Supplies the floating motion and the shadow that goes with it, both timed by the same two
 * constants so that they stay in step.
 */
#include "games/timing/cube_stairs/Hover.h"

#include "shell/play/Kit.h"

namespace mv::cube_stairs {
namespace {
constexpr float kHeight = 20;     // px
constexpr float kSeconds = 0.8f;  // each way
}  // namespace

Action goodsAction() { return bobbing(kSeconds, kHeight); }

Action shadowAction(float scale) {
  // The shadow moves against its parent by the same height, which cancels the bobbing, and grows
  // fainter again as the parent comes down.
  return forever(
      sequence(together(moveBy(kSeconds, {0, -kHeight}), scaleTo(kSeconds, 0.6f), fadeTo(kSeconds, 255)),
               together(moveBy(kSeconds, {0, kHeight}), scaleTo(kSeconds, scale), fadeTo(kSeconds, 180))));
}

Sprite* addShadow(Node& owner, float scale) {
  Sprite* shadow = make<Sprite>(themed("image/Qubes/%s/Qubes_yinying.png"));
  // Starts at the scale to which each round of the action returns.
  shadow->setScale(scale);
  shadow->run(shadowAction(scale));
  return owner.addChildAt(shadow, shadowPlace(owner), -1);
}

Vec2 shadowPlace(const Node& owner) { return {owner.width() / 2, 5}; }

}  // namespace mv::cube_stairs

/*
 * Adds tinted ripples as a child at z -1, centred behind the picture. The scale is set on the
 * ball, so the ripples shrink with it.
 */
#include "games/food/Food.h"

#include "engine/skeleton/Skeleton.h"

namespace mv {
namespace {

constexpr Color kRippleColor{255, 168, 0};
constexpr float kScale = 0.7f;

}  // namespace

Food::Food(std::string_view picture) : Sprite(picture) {
  skeletons().add("image/ZAGA/effect/zaga_bowen/zaga_bowen.ExportJson");
  Skeleton* ripples = addChildAt(make<Skeleton>("zaga_bowen"), size().centre(), -1);
  ripples->setColor(kRippleColor);
  ripples->play(0);
  setScale(kScale);
}

}  // namespace mv

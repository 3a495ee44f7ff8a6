/*
 * Builds two pillars from one picture around a gap, with an optional prize in its middle, and
 * tests window boxes against them. The kind of pick-up also records whether the prize is still
 * there to be taken.
 */
#include "games/action/pillar_bird/PillarPair.h"

#include "shell/play/Kit.h"

namespace mv::pillar_bird {
namespace {

constexpr Size kHitSize{100, 1136};
constexpr Vec2 kHitOffset{2, 0};  // from a pillar's lower left corner

// Worked out afresh at each call, because the pillar's place in the window changes as its parents
// scroll.
Rect hitBoxOf(const Sprite& pillar) { return {pillar.localToWorld({}) + kHitOffset, kHitSize}; }

}  // namespace

PillarPair::PillarPair(PickUp pickUp) : pickUp_(pickUp) {
  const std::string picture = themed("image/flappybird/theme_%s/Flappybird_Zhuzi.png");
  bottom_ = addChild(makeSprite(picture, {0, 1}));
  top_ = addChildAt(makeSprite(picture, {0, 0}), {0, kGapHeight});
  top_->setFlippedY(true);
  setSize({bottom_->width(), kGapHeight});

  if (pickUp == PickUp::None) return;
  prize_ =
      addChildAt(make<Sprite>(pickUp == PickUp::Star ? kStarPicture : kWatermelonPicture), size().centre());
  prize_->run(bobbing(1, 20));
}

bool PillarPair::blocks(const Rect& box) const {
  return box.intersects(hitBoxOf(*bottom_)) || box.intersects(hitBoxOf(*top_));
}

PillarPair::PickUp PillarPair::take(const Rect& box) {
  // None is tested first, because a pair built without a prize has a null prize_.
  if (pickUp_ == PickUp::None || !box.intersects(prize_->worldBox())) return PickUp::None;
  // Hidden and not removed: the caller still asks pickUpPosition() where it was.
  prize_->setVisible(false);
  return std::exchange(pickUp_, PickUp::None);
}

}  // namespace mv::pillar_bird

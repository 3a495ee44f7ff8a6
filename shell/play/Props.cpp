/*
 * Makes ready-to-use nodes and actions, and leaves adding or running them to the caller.
 */
#include "shell/play/Props.h"

#include "core/data/Look.h"
#include "engine/action/Actions.h"

namespace mv {

Sprite* makeSprite(std::string_view picture, Vec2 anchor) {
  Sprite* sprite = make<Sprite>(picture);
  sprite->setAnchor(anchor);
  return sprite;
}

Sprite* makeFloor() {
  constexpr Vec2 kTopLeft{0, 1};
  Sprite* earth = makeSprite(themed("image/universal/theme_%s/universal_Floor_1.png"), kTopLeft);
  // The turf is a child of the earth and shares its top left corner, so moving the earth moves
  // both.
  earth->addChildAt(makeSprite(themed("image/universal/theme_%s/universal_Floor_2.png"), kTopLeft),
                    {0, earth->height()});
  return earth;
}

Skeleton* makeSkeleton(const std::string& name, int movement) {
  // The animation's file must be registered beforehand, as GameLayer::useSkeleton() does.
  Skeleton* skeleton = make<Skeleton>(name);
  skeleton->play(movement);
  return skeleton;
}

Action bobbing(float seconds, float height) {
  // The moves are relative and cancel out: a height of 10 goes up 10 and down 10, without drift.
  return forever(sequence(moveBy(seconds, {0, height}), moveBy(seconds, {0, -height})));
}

}  // namespace mv

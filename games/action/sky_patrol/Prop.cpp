/*
 * Picks a picture by kind and sends the prop down a random winding path, at the end of which it
 * removes itself. The kind is kept in the node's tag, so giving a prop another tag would change
 * what it is.
 */
#include "games/action/sky_patrol/Prop.h"

#include "shell/play/Kit.h"

namespace mv::sky_patrol {
namespace {

constexpr const char* kPictures[] = {"image/Aircraft/PlaneAttack_DoubleBullet.png",
                                     "image/Aircraft/PlaneAttack_TripleBullet.png",
                                     "image/Aircraft/PlaneAttack_Bomb.png", kWatermelonPicture};
constexpr int kSideMargin = 100;  // px
constexpr int kBends = 10;
constexpr float kPathSeconds = 10;

int randomColumn() { return randomInt(kSideMargin, static_cast<int>(windowWidth()) - kSideMargin); }

}  // namespace

Prop::Prop(Kind kind) : Sprite(kPictures[static_cast<int>(kind) - 1]) {
  setTag(static_cast<int>(kind));
  setPosition({randomColumn(), windowHeight() + height() / 2});

  // With a window 1000 px high the points lie 120 px apart, and the tenth is 1080 px below the
  // first.
  const float drop = (windowHeight() + 200) / kBends;
  std::vector<Vec2> path;
  for (int i = 0; i < kBends; ++i) path.emplace_back(randomColumn(), y() - i * drop);
  run(sequence(splineThrough(kPathSeconds, std::move(path)), removeSelf()));
}

}  // namespace mv::sky_patrol

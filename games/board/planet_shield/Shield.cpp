/*
 * Swings a plate round a pivot by hanging it 180 px from this node's origin. Turning the node
 * carries the plate along, so hit tests and recoil work in the node's own turned space.
 */
#include "games/board/planet_shield/Shield.h"

#include "engine/action/Actions.h"
#include "engine/particles/Particles.h"
#include "games/board/planet_shield/Meteor.h"

namespace mv::planet_shield {
namespace {

constexpr char kRestingPicture[] = "image/DefendEarth/DefendEarth_Shield.png";
constexpr char kStruckPicture[] = "image/DefendEarth/DefendEarth_Shield02.png";
constexpr float kOrbitRadius = 180;  // px
constexpr Vec2 kRecoil{0, -5};

}  // namespace

Shield::Shield() { plate_ = addChildAt(make<Sprite>(kRestingPicture), {0, kOrbitRadius}); }

bool Shield::touches(Vec2 worldCentre, float radius) const {
  // In local space the plate's box stays upright however far the shield has turned, so only the
  // circle's centre needs converting.
  return plate_->box().intersectsCircle(worldToLocal(worldCentre), radius);
}

void Shield::showHit() {
  Particles* sparks = make<Particles>("image/DefendEarth/effect/DefendEarth_zhuangji.plist", kEffectGreen);
  addChildAt(sparks, plate_->position(), 10)->removeWhenFinished();

  plate_->setPicture(kStruckPicture);
  // The plate sits above the pivot in local space, so moving down by 5 is always toward the
  // centre; the opposite move brings it back.
  plate_->run(sequence(moveBy(0.1f, kRecoil), moveBy(0.1f, -kRecoil),
                       call([this] { plate_->setPicture(kRestingPicture); })));
}

}  // namespace mv::planet_shield
